/*
 * Runs the tweens: one list owns every time line, and handles change or end them through Edit,
 * which does nothing for a dead one. Advance adds the frame's time to the top-level tweens of its
 * pass and hands what lies past the delay to GoTo, which turns it into a loop and an eased
 * progress for Apply. A sequence is itself a tween whose Apply moves its children along its own
 * time, so Advance skips nested ones. Kill only expires a tween; the Late pass must run for its
 * memory to be freed.
 */
#include "engine/tween/tween.hpp"

#include "engine/console.hpp"
#include "engine/frame.hpp"

#include <algorithm>
#include <limits>
#include <memory>

// The time line that every kind of tween shares: delay, loops, ease and callbacks.
struct TweenState : Referable
{
    using Actions = std::vector<Tween::Action>;

    // Keeps rounding from adding a frame to a tween of a whole number of frames.
    static constexpr double kSlack = 1e-5;

    // The target is also the owner until OwnedBy names another.
    TweenState(RefId targetId, float seconds) : target(targetId), owner(targetId), duration(std::max(0.0f, seconds)) {}

    bool IsAlive() const
    {
        return Id().IsAlive() && target.IsAlive() && owner.IsAlive() && (!isNested || (parent && parent->IsAlive()));
    }

    bool IsEndless() const { return loops < 0; }

    // Infinity keeps an endless tween from reaching its end in GoTo; its negative loop count would
    // give a length below zero.
    double Length() const { return IsEndless() ? std::numeric_limits<double>::infinity() : double{duration} * loops; }

    // Moves to a time after the delay. Going forward runs the callbacks on the way.
    void GoTo(double time)
    {
        if (!std::exchange(hasBegun, true))
        {
            // Has to come before Length is read, since a speed-based tween only gets its real
            // duration here. It runs once, so a tween that is rewound keeps its first start value.
            Begin();
            Fire(onStart);
        }
        const bool atEnd = time >= Length() - kSlack;
        const int loop = atEnd ? loops - 1 : LoopAt(time);
        currentLoop = std::max(currentLoop, loop - 100); // a very short loop must not stall the frame
        // Shows each pass that ended since the last call at its full progress, so a sequence still
        // finishes its children when a frame steps over the end. From loop 0, with a duration of
        // 0.5 and four loops, time 1.2 shows loops 0 and 1 at 1, then loop 2 at 0.4.
        for (; currentLoop < loop && IsAlive(); ++currentLoop)
        {
            Show(currentLoop, 1.0f);
            if (loopKind != Loop::Yoyo)
                Rewind();
        }
        // A callback run by a child may have killed this tween in the loop above.
        if (!IsAlive())
            return;
        Show(loop, atEnd ? 1.0f : ProgressAt(time, loop));
        Fire(onUpdate);
        if (atEnd && !std::exchange(isComplete, true))
            Fire(onComplete);
    }

    // For a sequence that runs backward or starts over.
    void GoBackTo(double time)
    {
        // A child that is still past its end at this time stays finished and keeps its end value.
        if (!hasBegun || !IsAlive() || time >= Length())
            return;
        isComplete = false;
        currentLoop = LoopAt(time);
        Show(currentLoop, ProgressAt(time, currentLoop));
        // A nested sequence must take its own children back as well.
        if (time <= 0.0)
            Rewind();
    }

    virtual void Kill()
    {
        if (!IsAlive())
            return;
        // Comes before the callbacks, so that a Kill from inside one returns at once. A tween
        // whose target or owner has died does not get this far, and its kill callbacks do not run.
        ExpireRefs();
        for (const Tween::Action& action : onKill)
            Guarded("a tween's callback", action);
    }

    virtual void Begin() {}

    virtual void Apply(float progress) = 0;

    virtual void Rewind() {}

    RefId target;
    RefId owner;
    Ref<TweenState> parent;
    float duration;
    float delay = 0.0f;
    float timeScale = 1.0f;
    // Counts the delay too; Advance subtracts it.
    double elapsed = 0.0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    int currentLoop = 0;
    Loop loopKind = Loop::Restart;
    TweenPass pass = TweenPass::Frame;
    bool isNested = false;
    bool hasBegun = false;
    bool isComplete = false;
    Actions onStart, onUpdate, onComplete, onKill;

private:
    int LoopAt(double time) const
    {
        // The clamp keeps the cast within the range of int and puts times before the start in loop
        // 0.
        return duration > 0.0f ? static_cast<int>(std::clamp(time / duration, 0.0, 1e9)) : 0;
    }

    float ProgressAt(double time, int loop) const
    {
        return duration > 0.0f ? Clamp01(static_cast<float>(time / duration - loop)) : 0.0f;
    }

    // Yoyo turns the progress of odd loops around before the ease, so the way back mirrors the way
    // out. Incremental adds the loop after the ease: loop 2 at an eased 0.25 applies 2.25, two
    // whole steps beyond the first pass.
    void Show(int loop, float progress)
    {
        if (loopKind == Loop::Yoyo && loop % 2 == 1)
            progress = 1.0f - progress;
        const float eased = curve ? (*curve)(progress * curve->EndTime()) : Eased(ease, progress);
        Apply(loopKind == Loop::Incremental ? eased + static_cast<float>(loop) : eased);
    }

    void Fire(const Actions& actions) const
    {
        // The size is read again each time, so an action added by a callback still runs, while one
        // that kills the tween stops the rest.
        for (std::size_t i = 0; i < actions.size() && IsAlive(); ++i)
            Guarded("a tween's callback", Tween::Action(actions[i])); // a copy, since a callback may add another
    }
};

namespace
{
struct CustomTween final : TweenState
{
    using TweenState::TweenState;

    void Begin() override
    {
        // Empty for After, which shows nothing and only waits for its completion.
        if (begin)
            pose = begin();
    }

    void Apply(float progress) override
    {
        if (pose)
            pose(progress);
    }

    std::function<tween::Pose()> begin;
    tween::Pose pose;
};

struct ChannelTween final : TweenState
{
    using TweenState::TweenState;

    void Begin() override
    {
        // From has already filled in both ends, so a reversed tween neither reads its start here
        // nor becomes relative.
        if (!isReversed)
        {
            from = get();
            to += isRelative ? from : Vec4{};
        }
        // Until now the duration held units per second: a distance of 10 at 5 gives 2 seconds. No
        // distance gives 0, and the tween completes at once.
        if (isSpeedBased)
            duration = duration > 0.0f ? glm::distance(from, to) / duration : 0.0f;
    }

    // The end value is set as it is, since interpolation could miss it by a rounding error.
    void Apply(float progress) override { set(progress == 1.0f ? to : LerpUnclamped(from, to, progress)); }

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 from, to;
    bool isRelative = false;
    bool isReversed = false;
    bool isSpeedBased = false;
};

struct SequenceTween final : TweenState
{
    struct Item
    {
        float start;
        Ref<TweenState> tween;
    };

    using TweenState::TweenState;

    // Folds the child's delay into its start, and puts equal starts in the order they were added.
    // At 1 with a delay of 0.5 and two loops of 2 seconds, a child starts at 1.5 and stretches the
    // sequence to 5.5. An endless child counts for one pass.
    void Add(float at, TweenState& child)
    {
        child.isNested = true;
        child.parent = this;
        const float start = at + child.delay;
        items.insert(std::ranges::upper_bound(items, start, {}, &Item::start), {start, child});
        duration = std::max(duration, start + static_cast<float>(child.IsEndless() ? child.duration : child.Length()));
    }

    void Apply(float progress) override
    {
        // Show added the loop to the progress; the children need the place within the pass.
        if (loopKind == Loop::Incremental)
            progress -= static_cast<float>(currentLoop);
        const double time = double{progress} * duration;
        if (time < std::exchange(shownTime, time))
            return ShowEarlier(time);
        // Callbacks may insert items, so this goes by index and reads the size each time. Finished
        // children are left alone until GoBackTo reopens them. At full progress a child gets its
        // exact length, so rounding cannot leave it short of its end.
        for (std::size_t i = 0; i < items.size() && items[i].start <= time + kSlack; ++i)
            if (TweenState* child = items[i].tween.Get(); child && child->IsAlive() && !child->isComplete)
                child->GoTo(progress == 1.0f && !child->IsEndless() ? child->Length() : time - items[i].start);
    }

    void Rewind() override
    {
        shownTime = 0.0;
        ShowEarlier(-1.0);
    }

    void ShowEarlier(double time)
    {
        // Latest first, so that the earliest item has the last word on a shared value. With 0 to 1
        // in the first second and 1 to 2 in the next, going back to 0.5 puts the second at 1 and
        // then the first in its middle.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (item->tween)
                item->tween->GoBackTo(time - item->start);
    }

    void Kill() override
    {
        // Children go first: once the sequence is dead they no longer count as alive, and their
        // kill callbacks would be skipped. The copy allows for a callback that inserts an item.
        for (const Item& item : std::vector(items))
            if (item.tween)
                item.tween->Kill();
        TweenState::Kill();
    }

    std::vector<Item> items; // by start
    // Where Join puts its tween.
    float lastAppendedAt = 0.0f;
    double shownTime = 0.0;
};

// Oldest first. Ended ones are freed by the frame's last pass, never from inside a callback.
std::vector<std::unique_ptr<TweenState>> tweens;

template <class State>
State& Create(RefId target, float seconds)
{
    // The list may grow while a tween runs, but each state keeps its address because the list
    // holds pointers.
    return static_cast<State&>(*tweens.emplace_back(std::make_unique<State>(target, seconds)));
}

template <class State = TweenState, class Change>
Tween Edit(const Ref<TweenState>& state, Change change)
{
    // The cast gives null for an empty handle or another kind of tween, so From on a custom tween
    // changes nothing and the chain goes on.
    if (State* edited = dynamic_cast<State*>(state.Get()); edited && edited->IsAlive())
        change(*edited);
    return Tween(state);
}

// A setter that throws ends its tween, so that it is reported once.
void Run(TweenState& tween, double time)
{
    bool succeeded = false;
    Guarded("a tween", [&] {
        tween.GoTo(time);
        succeeded = true;
    });
    if (tween.isComplete || !succeeded)
        tween.Kill();
}

bool IsOn(const TweenState& tween, const Referable& target)
{
    return tween.target == target.Id() && !tween.isNested && tween.IsAlive();
}

void ForEachOn(const Referable& target, void (Tween::*action)() const)
{
    // Callbacks may add tweens, so this goes by index, and the count taken first leaves the new
    // ones out.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
        if (IsOn(*tweens[i], target))
            (Tween(*tweens[i]).*action)();
}
} // namespace

Tween Tween::With(Ease ease) const
{
    return Edit(_state, [&](TweenState& t) { t.ease = ease; });
}

Tween Tween::With(Curve ease) const
{
    return Edit(_state, [&](TweenState& t) { t.curve = std::move(ease); });
}

Tween Tween::Delay(float seconds) const
{
    // Has no effect on a tween already in a sequence, whose start was fixed by Add.
    return Edit(_state, [&](TweenState& t) { t.delay = seconds; });
}

Tween Tween::In(TweenPass pass) const
{
    return Edit(_state, [&](TweenState& t) { t.pass = pass; });
}

Tween Tween::OwnedBy(const Referable& owner) const
{
    return Edit(_state, [&](TweenState& t) { t.owner = owner.Id(); });
}

Tween Tween::Loops(int count, Loop kind) const
{
    return Edit(_state, [&](TweenState& t) {
        // Any negative count is endless. Zero would leave no last loop to show.
        t.loops = count == 0 ? 1 : count;
        t.loopKind = kind;
    });
}

Tween Tween::From() const
{
    return Edit<ChannelTween>(_state, [](ChannelTween& t) {
        t.isReversed = true;
        // Swaps the ends: a value of 5 with 0 given gets 0 as its start and 5 as its end, and
        // shows 0 before any delay.
        t.from = std::exchange(t.to, t.get());
        t.set(t.from);
    });
}

Tween Tween::Relative() const
{
    return Edit<ChannelTween>(_state, [](ChannelTween& t) { t.isRelative = true; });
}

Tween Tween::SpeedBased() const
{
    return Edit<ChannelTween>(_state, [](ChannelTween& t) { t.isSpeedBased = true; });
}

Tween Tween::OnStart(Action action) const
{
    return Edit(_state, [&](TweenState& t) { t.onStart.push_back(std::move(action)); });
}

Tween Tween::OnUpdate(Action action) const
{
    return Edit(_state, [&](TweenState& t) { t.onUpdate.push_back(std::move(action)); });
}

Tween Tween::OnComplete(Action action) const
{
    return Edit(_state, [&](TweenState& t) { t.onComplete.push_back(std::move(action)); });
}

Tween Tween::OnKill(Action action) const
{
    return Edit(_state, [&](TweenState& t) { t.onKill.push_back(std::move(action)); });
}

bool Tween::IsActive() const
{
    return _state && _state->IsAlive();
}

void Tween::Kill() const
{
    Edit(_state, [](TweenState& t) { t.Kill(); });
}

void Tween::Complete() const
{
    // The largest double lies past every finite length, so GoTo goes straight to the last loop,
    // delay or not. It is still below infinity, so an endless tween would go on.
    Edit(_state, [](TweenState& t) { t.IsEndless() ? t.Kill() : Run(t, std::numeric_limits<double>::max()); });
}

float Tween::TimeScale() const
{
    return _state ? _state->timeScale : 1.0f;
}

void Tween::SetTimeScale(float scale) const
{
    // Time cannot run backward here. The scale also stretches the delay, and only Advance uses it,
    // so it does nothing to a tween inside a sequence.
    Edit(_state, [&](TweenState& t) { t.timeScale = std::max(0.0f, scale); });
}

Wait Tween::operator co_await() const
{
    // Ends on a kill as well as on completion, and at once for an empty handle.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Referable& owner) : Tween(Create<SequenceTween>(owner.Id(), 0.0f))
{
    // Any other ease would bend the children's time on top of their own eases.
    With(Ease::Linear);
}

Sequence Sequence::Insert(float at, Tween tween) const
{
    // If the sequence has ended, the tween is not taken in and runs on its own.
    if (tween.IsActive())
        Edit<SequenceTween>(_state, [&](SequenceTween& s) { s.Add(at, *tween._state); });
    return *this;
}

Sequence Sequence::Append(Tween tween) const
{
    // The empty interval moves the join point to the present end. Appending 1 second and then 2
    // starts the second at 1, and a Join after that also starts at 1.
    return AppendInterval(0.0f).Join(tween);
}

Sequence Sequence::Join(Tween tween) const
{
    Edit<SequenceTween>(_state, [&](SequenceTween& s) { Insert(s.lastAppendedAt, tween); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    Edit<SequenceTween>(_state, [&](SequenceTween& s) {
        s.lastAppendedAt = s.duration;
        s.duration += std::max(0.0f, seconds);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const
{
    // The sequence's own state is the target, so a search by the user's target does not find the
    // callback.
    return IsActive() ? Append(tween::After(*_state, 0.0f, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float at, Action action) const
{
    return IsActive() ? Insert(at, tween::After(*_state, 0.0f, std::move(action))) : *this;
}

namespace tween
{
Tween After(const Referable& owner, float seconds, Tween::Action action)
{
    // The owner serves as the target, so Kill on it also cancels the wait and Complete runs the
    // action early.
    return Custom(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Custom(const Referable& target, float seconds, std::function<Pose()> begin)
{
    auto& state = Create<CustomTween>(target.Id(), seconds);
    state.begin = std::move(begin);
    return Tween(state);
}

Tween detail::Channel(const Referable& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                      float seconds)
{
    // Smaller values come padded with zeros, so one kind of tween can measure and interpolate them
    // all.
    auto& state = Create<ChannelTween>(target.Id(), seconds);
    state.get = std::move(get);
    state.set = std::move(set);
    state.to = to;
    return Tween(state);
}

void Kill(const Referable& target)
{
    ForEachOn(target, &Tween::Kill);
}

void Complete(const Referable& target)
{
    ForEachOn(target, &Tween::Complete);
}

bool IsTweening(const Referable& target)
{
    return std::ranges::any_of(tweens, [&](const auto& tween) { return IsOn(*tween, target); });
}

void Advance(TweenPass pass)
{
    const float scaled = pass == TweenPass::PhysicsStep ? frame::PhysicsStep() : frame::Delta();
    // Oldest first, so the newest tween writes a shared value last. Tweens made by callbacks
    // during the pass wait for the next one.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
    {
        TweenState& tween = *tweens[i];
        if (tween.pass != pass || tween.isNested || !tween.IsAlive())
            continue;
        tween.elapsed += scaled * tween.timeScale;
        // What goes beyond the delay is kept: 0.7 elapsed with a delay of 0.5 starts at 0.2.
        if (tween.elapsed >= tween.delay - TweenState::kSlack)
            Run(tween, tween.elapsed - tween.delay);
    }
    // Frees the ended tweens of all passes, when no callback is on the stack.
    if (pass == TweenPass::Late)
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

int Count()
{
    return static_cast<int>(std::ranges::count_if(tweens, [](const auto& t) { return !t->isNested && t->IsAlive(); }));
}
} // namespace tween
