#pragma once

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

#include <vector>

namespace Mathf1
{
// Gives `a` for an empty range.
inline float InverseLerpUnclamped(float a, float b, float value)
{
    return a == b ? a : (value - a) / (b - a);
}
} // namespace Mathf1

namespace Vector21
{
inline float Atan2(Vec2 vector2)
{
    return std::atan2(vector2.y, vector2.x);
}
} // namespace Vector21

namespace Vector31
{
inline Vec3 Clamp(Vec3 value, Vec3 vectorA, Vec3 vectorB)
{
    return glm::clamp(value, glm::min(vectorA, vectorB), glm::max(vectorA, vectorB));
}

inline Vec3 Abs(Vec3 vector)
{
    return glm::abs(vector);
}

inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t)
{
    return ::LerpUnclamped(a, b, t);
}
} // namespace Vector31

// Lengths along the curve y = x * x.
namespace Parabola
{
inline constexpr int countIter = 100; // chords

float GetArcLength(float A, float B);

// The x at which the share t of the arc from A to B has been covered.
float GetArcLength(float A, float B, float t);
float GetArcLength(float lengthAB, float A, float B, float t);
} // namespace Parabola

namespace Util
{
struct Gradient
{
    // Keys may be in any order.
    std::vector<std::pair<float, Color>> colorKeys;
    std::vector<std::pair<float, float>> alphaKeys;

    Color Evaluate(float time) const;

    // A blend of two gradients, with a key wherever either has one of the kinds that count.
    static Gradient Lerp(const Gradient& a, const Gradient& b, float t, bool noAlpha = false, bool noColor = false);

    static Gradient LerpNoAlpha(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, true, false); }

    static Gradient LerpNoColor(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, false, true); }
};
} // namespace Util
