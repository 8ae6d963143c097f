/*
 * Turns even progress into eased progress, without any state. The Ease value divided by three
 * picks the curve and the remainder picks its form, so the enum and kFamilies must keep the same
 * order. The ends are settled before any curve is called.
 */
#include "engine/tween/ease.hpp"

#include "engine/math/math.hpp"

namespace
{
float BounceOut(float t)
{
    // Neighbouring arcs both reach 1 where they meet, so the curve has no jumps.
    const auto arc = [t](float middle, float top) { return 7.5625f * std::pow(t - middle / 2.75f, 2.0f) + top; };
    if (t < 1.0f / 2.75f)
        return arc(0.0f, 0.0f);
    if (t < 2.0f / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family; the other two are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * kTau / 0.3f); },
    [](float t) { return 1.0f - BounceOut(1.0f - t); },
};
} // namespace

float Eased(Ease ease, float t)
{
    // Some curves miss the ends: the sixth power of nothing is not involved, but exp2 gives about
    // 0.001 at t = 0.
    if (t <= 0.0f || t >= 1.0f || ease >= Ease::Linear)
        return Clamp01(t);
    // InOutQuad is 5, so family 1 and form 2; at t = 0.25 it gives in(0.5) / 2 = 0.125.
    const auto in = kFamilies[static_cast<int>(ease) / 3];
    switch (static_cast<int>(ease) % 3)
    {
    case 0: return in(t);
    case 1: return 1.0f - in(1.0f - t);
    default: return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}
