/*
 * Measures how far a point lies from flat shapes: negative inside, positive outside. Turned and
 * Around change the point rather than the shape, so they are applied before measuring, while
 * SmoothUnion joins two finished distances.
 */
#include "engine/math/sdf.hpp"

namespace sdf
{
float Ellipse(Vec2 p, Vec2 radii)
{
    const float k0 = Length(p / radii);
    const float k1 = Length(p / (radii * radii));
    // Exact for a circle, approximate for other ellipses. At the centre both lengths are 0, so the
    // smaller radius answers.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
}

float Box(Vec2 p, Vec2 halfSize, float cornerRadius)
{
    const Vec2 q = glm::abs(p) - halfSize + cornerRadius;
    return Length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float radius)
{
    const Vec2 along = b - a;
    // The lower limit keeps equal ends from dividing by zero; they give a circle.
    const float t = Clamp01(glm::dot(p - a, along) / std::max(glm::dot(along, along), 1e-12f));
    return Distance(p, a + along * t) - radius;
}

float Arc(Vec2 p, float circleRadius, float halfAngle, float radius)
{
    const Vec2 end{std::sin(halfAngle * kDegToRad), std::cos(halfAngle * kDegToRad)};
    p.x = std::abs(p.x);
    // True when the point's angle from +y exceeds halfAngle; the rounded end is then nearest.
    const bool pastEnd = end.y * p.x > end.x * p.y;
    return (pastEnd ? Distance(p, end * circleRadius) : std::abs(Length(p) - circleRadius)) - radius;
}

float Polygon(Vec2 p, std::span<const Vec2> corners)
{
    float distance = 1e9f;
    bool inside = false;
    // Starting from the last corner closes the outline. There must be at least one corner.
    Vec2 a = corners.back();
    for (const Vec2 b : corners)
    {
        distance = std::min(distance, Segment(p, a, b, 0.0f));
        // Each edge crossed toward +x flips the side. Level edges never pass the first test, so
        // the division is by a nonzero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
        a = b;
    }
    return inside ? -distance : distance;
}

float Star(Vec2 p, int tips, float outerRadius, float innerRadius)
{
    // Folding into one tip's wedge, then mirroring, leaves a single edge to measure.
    p = Around(p, tips);
    p.x = std::abs(p.x);
    const float half = kPi / static_cast<float>(tips);
    const Vec2 tip{0.0f, outerRadius};
    const Vec2 notch = Vec2{std::sin(half), std::cos(half)} * innerRadius;
    const float side = (notch.x - tip.x) * (p.y - tip.y) - (notch.y - tip.y) * (p.x - tip.x);
    return Segment(p, tip, notch, 0.0f) * Sign(side);
}

Vec2 Turned(Vec2 p, float degrees)
{
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // Turning (1, 0) by 90 gives (0, -1), so the shape itself appears turned the other way.
    return {c * p.x + s * p.y, c * p.y - s * p.x};
}

Vec2 Around(Vec2 p, int count)
{
    const float step = kTau / static_cast<float>(count);
    // With a count of 5, an angle of 100 degrees from +y folds to 28.
    const float angle = std::remainder(std::atan2(p.x, p.y), step);
    return Vec2{std::sin(angle), std::cos(angle)} * Length(p);
}

float SmoothUnion(float a, float b, float blend)
{
    // The blend must be above zero. Two distances of 0 with a blend of 1 give -0.25; distances at
    // least a blend apart give the plain minimum.
    const float h = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - h * h * blend * 0.25f;
}
} // namespace sdf
