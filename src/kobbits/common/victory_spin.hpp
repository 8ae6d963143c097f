#pragma once

#include "engine/tween/tween.hpp"

// Spins a finished kobbit for good, and after the delay slows it to a share of that speed over two seconds.
inline void VictorySpin(SceneObject& kobbit, float secondsPerTurn, float delay, float finalSpeed)
{
    const Tween spin =
        tween::Turn(kobbit, kUp * 360.0f, secondsPerTurn).With(Ease::Linear).Loops(kEndless, Loop::Incremental);
    tween::Value(kobbit, 1.0f, finalSpeed, 2.0f, [spin](float speed) { spin.SetTimeScale(speed); }).Delay(delay);
}
