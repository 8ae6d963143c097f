/*
 * Keeps started routines and delayed calls in two lists and advances them once a frame, or after a
 * physics step. Start runs a routine to its first wait; Wait::await_suspend then notes on the
 * current RunningRoutine what it waits for and which coroutine to resume, and a later pass tests
 * that and resumes it. Stopping and cancelling only mark an entry, so the lists never shrink
 * during a pass; Sweep removes the marked ones.
 */
#include "engine/routine/scheduler.hpp"

#include "engine/console.hpp"
#include "engine/frame.hpp"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace
{
// Counts down from the frame after the one it was set in.
class Countdown
{
public:
    explicit Countdown(float seconds = 0.0f) : _remaining(seconds), _setInFrame(frame::Count()) {}

    // With a wait of 0 set in frame 10, this holds for the rest of frame 10, and the first Tick
    // that counts, in frame 11, ends it.
    bool IsNew() const { return _setInFrame == frame::Count(); }

    // The slack keeps rounding from adding a frame to a wait of a whole number of frames.
    bool Tick(float delta) { return !IsNew() && (_remaining -= delta) <= 1e-5; }

private:
    double _remaining;
    std::int64_t _setInFrame;
};

struct DelayedCall
{
    RefId host; // empty once it has run or was cancelled
    std::string_view name;
    Countdown countdown;
    std::function<void()> action;
};
} // namespace

struct RunningRoutine final : Referable
{
    // The innermost handle is read from body, not from the parameter, which has been moved from by
    // then. This relies on body being declared before innermost.
    RunningRoutine(const Referable& owner, Routine routine)
        : host(owner.Id()), hostType(typeid(owner)), body(std::move(routine)), innermost(body._frame)
    {}

    bool IsRunning() const { return Id().IsAlive() && host.IsAlive(); }

    void Stop() { ExpireRefs(); }

    // Ticks the countdown as it tests it, so it may be asked only once a frame. Physics waits are
    // never due here; ResumeAfterPhysicsStep picks them out by kind.
    bool IsDue()
    {
        switch (wait.kind)
        {
        case Wait::Kind::Seconds: return countdown.Tick(frame::Delta());
        case Wait::Kind::RealSeconds: return countdown.Tick(frame::kRealDelta);
        case Wait::Kind::Condition: return !countdown.IsNew() && wait.condition();
        case Wait::Kind::PhysicsStep: break;
        }
        return false;
    }

    void Resume()
    {
        // A routine may start another while it runs, so the outer one is put back afterwards for
        // its own next wait.
        RunningRoutine* outer = std::exchange(current, this);
        // An awaited routine that finishes passes control to its caller within this call, so
        // innermost is out of date only until the next wait sets it.
        innermost.resume();
        current = outer;
        if (body._frame.done())
        {
            Stop();
            body.await_resume(); // throws what ended it, if anything did
        }
    }

    // An exception ends the routine and is logged.
    template <class Step>
    void Guard(Step step)
    {
        try
        {
            step();
        }
        catch (...)
        {
            // A wait condition that throws also lands here, with the routine not yet stopped.
            Stop();
            console::ReportException("a routine of " + TypeName(hostType));
        }
    }

    static inline RunningRoutine* current = nullptr;

    RefId host;
    const std::type_info& hostType;
    Routine body;
    std::coroutine_handle<> innermost; // the body, or a routine that it is awaiting
    Wait wait;
    Countdown countdown;
};

namespace
{
// Held by pointer, so that a routine stays in place when it starts others and the vector grows.
std::vector<std::unique_ptr<RunningRoutine>> running;
std::deque<DelayedCall> calls; // a deque, so that a call can add others while it runs

template <class IsDue>
void ResumeWhere(IsDue isDue)
{
    // The count is taken beforehand: routines started during the pass have already run to their
    // first wait and are left for the next pass.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
    {
        RunningRoutine& routine = *running[i];
        routine.Guard([&] {
            if (routine.IsRunning() && isDue(routine))
                routine.Resume();
        });
    }
}

void RunDueCalls()
{
    for (std::size_t i = 0, count = calls.size(); i < count; ++i)
    {
        DelayedCall& call = calls[i];
        if (call.host.IsAlive() && call.countdown.Tick(frame::Delta()))
        {
            // Emptied before the action runs, since the spent entry stays in the deque until Sweep
            // and would otherwise be due again next frame.
            call.host = {};
            Guarded(call.name, call.action);
        }
    }
}
} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter)
{
    // Only set while Resume is on the stack, so a Wait can be awaited only in a coroutine that the
    // scheduler runs.
    RunningRoutine& routine = *RunningRoutine::current;
    routine.innermost = waiter;
    routine.countdown = Countdown(seconds);
    routine.wait = *this;
}

Wait NextFrame()
{
    return WaitRealSeconds(0.0f);
}

Wait WaitSeconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds, {}};
}

Wait WaitRealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds, {}};
}

Wait WaitPhysicsStep()
{
    return {Wait::Kind::PhysicsStep, 0.0f, {}};
}

Wait WaitUntil(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0.0f, std::move(condition)};
}

void RoutineHandle::Stop() const
{
    if (_routine)
        _routine->Stop();
}

Wait RoutineHandle::operator co_await() const
{
    // The handle is captured by value. If the routine has already ended, the waiter goes on
    // without suspending; an exception that ended it is not passed on.
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

namespace routines
{
RoutineHandle Start(const Referable& host, Routine routine)
{
    RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
    started.Guard([&] { started.Resume(); });
    return RoutineHandle(started);
}

void StopAll(const Referable& host)
{
    for (const auto& routine : running)
        if (routine->host == host.Id())
            routine->Stop();
}

void CallLater(const Referable& host, std::string_view name, float seconds, std::function<void()> action)
{
    calls.push_back({host.Id(), name, Countdown(seconds), std::move(action)});
}

void CancelCalls(const Referable& host, std::optional<std::string_view> name)
{
    for (DelayedCall& call : calls)
        if (call.host == host.Id() && (!name || call.name == *name))
            call.host = {};
}

void ResumeForFrame()
{
    ResumeWhere([](RunningRoutine& routine) { return routine.IsDue(); });
    RunDueCalls();
}

void ResumeAfterPhysicsStep()
{
    ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::PhysicsStep; });
}

void Sweep()
{
    // Freeing a frame runs destructors, which may start or stop routines: take the ended ones out of the list first.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : running)
        if (!routine->IsRunning())
            ended.push_back(std::move(routine));
    // The entries moved out above are the null ones. Their frames are freed on return, when both
    // lists are whole again.
    std::erase(running, nullptr);
    std::erase_if(calls, [](const DelayedCall& call) { return !call.host.IsAlive(); });
}

int Count()
{
    return static_cast<int>(std::ranges::count_if(running, [](const auto& routine) { return routine->IsRunning(); }));
}
} // namespace routines
