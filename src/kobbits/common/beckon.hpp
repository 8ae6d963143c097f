// How the partner of a chosen grain asks to be tapped.
#pragma once

#include "app/haptics/vibro.hpp"
#include "engine/tween/tween.hpp"

inline constexpr float kBeckonDelay = 1.2f; // before the first beat
inline constexpr float kBeckonPeriod = 1.6f;

// One double beat, felt as well as seen.
inline Sequence Beckon(SceneObject& grain)
{
    const auto pulse = [] { Vibro::Pulse(HapticType::LightImpact); };
    return Sequence(grain)
        .Append(tween::Scale(grain, 1.1f, 0.3f).With(Ease::OutCubic).OnComplete(pulse))
        .Append(tween::Scale(grain, 1.05f, 0.1f).With(Ease::InCubic))
        .Append(tween::Scale(grain, 1.2f, 0.3f).With(Ease::OutCubic).OnComplete(pulse))
        .Append(tween::Scale(grain, 1.0f, 0.6f).With(Ease::InCubic));
}
