/*
 * Plays a train of pulses as a coroutine on the owner, with one shared handle that lets a new
 * request see, refuse or stop the running train.
 */
#include "app/haptics/continuous_haptics.hpp"

namespace
{
constexpr float kDefaultTicksPerSecond = 20.0f;

// The handle alone says whether a train runs, so one that was cut short blocks nothing.
RoutineHandle train;

Routine Train(HapticType type, float duration, int tickCount)
{
    // With no ticks the body is never entered, so the division below cannot meet a zero.
    for (int tick = 0; tick < tickCount; ++tick)
    {
        Vibro::Pulse(type);
        co_await WaitSeconds(duration / static_cast<float>(tickCount));
    }
}
} // namespace

void ContinuousHaptics::ContinuousHaptic(Component& owner, HapticType type, float duration, int tickCount)
{
    if (Vibro::IsOn() && !train.IsRunning())
        ContinuousHapticForced(owner, type, duration, tickCount);
}

void ContinuousHaptics::ContinuousHaptic(Component& owner, HapticType type, float duration)
{
    // Half a second gives 10 pulses, 0.05 s apart; anything under 0.05 s rounds down to none.
    ContinuousHaptic(owner, type, duration, static_cast<int>(kDefaultTicksPerSecond * duration));
}

void ContinuousHaptics::ContinuousHapticForced(Component& owner, HapticType type, float duration, int tickCount)
{
    // Stopped first, since the assignment drops the only handle to the old train.
    StopContinuousHaptic();
    train = owner.StartRoutine(Train(type, duration, tickCount));
}

void ContinuousHaptics::StopContinuousHaptic()
{
    train.Stop();
}
