// Routines are functions that wait across frames:
//
//     Routine Plum::Blink(float seconds)
//     {
//         _eyes->SetActive(false);
//         co_await WaitSeconds(seconds);
//         _eyes->SetActive(true);
//     }
//
// Component::StartRoutine runs one; `co_await Blink(0.1f)` runs it as a part of the calling routine. Take arguments by
// value, and never write a routine as a capturing lambda.
#pragma once

#include "engine/scene/ref.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

struct RunningRoutine;

// What a routine is waiting for. Made by the functions below.
struct [[nodiscard]] Wait
{
    enum class Kind
    {
        Seconds,
        RealSeconds,
        PhysicsStep,
        Condition,
    };

    Kind kind = Kind::RealSeconds;
    float seconds = 0.0f;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }

    void await_suspend(std::coroutine_handle<> waiter);

    void await_resume() const {}
};

Wait NextFrame();
Wait WaitSeconds(float seconds); // 0 is one frame
Wait WaitRealSeconds(float seconds);
Wait WaitPhysicsStep();

// Goes straight on if the condition already holds; otherwise it is tested once a frame.
Wait WaitUntil(std::function<bool()> condition);

// A routine that has not begun.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        // Hands control back to the routine that awaited this one, if any.
        struct Return : std::suspend_always
        {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept
            {
                return self.promise().caller;
            }
        };

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }

        std::suspend_always initial_suspend() noexcept { return {}; }

        Return final_suspend() noexcept { return {}; }

        void return_void() {}

        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

    ~Routine()
    {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const { return false; }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller)
    {
        _frame.promise().caller = caller;
        return _frame;
    }

    void await_resume() const
    {
        if (_frame.promise().exception)
            std::rethrow_exception(_frame.promise().exception);
    }

private:
    friend struct RunningRoutine;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Names a routine that was started. An empty handle reads as ended. `co_await handle` waits for the end.
class RoutineHandle
{
public:
    RoutineHandle() = default;

    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const { return static_cast<bool>(_routine); }

    // A routine may stop itself: it then runs on to its next wait, and no further.
    void Stop() const;

    Wait operator co_await() const;

private:
    Ref<RunningRoutine> _routine;
};
