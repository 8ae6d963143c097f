// Signed distances from a point to flat shapes: negative inside, positive outside. Icons, faces and painted textures
// are drawn with them. Shapes are centred on the origin; subtract a position from the point to place one.
#pragma once

#include "engine/math/math.hpp"

#include <algorithm>
#include <span>

namespace sdf
{
inline float Circle(Vec2 p, float radius)
{
    return Length(p) - radius;
}

// Exact on the outline, close to it nearby.
float Ellipse(Vec2 p, Vec2 radii);
float Box(Vec2 p, Vec2 halfSize, float cornerRadius = 0.0f);

// A stroke with round ends.
float Segment(Vec2 p, Vec2 a, Vec2 b, float radius);

// A stroke along a circle, reaching `halfAngle` degrees to either side of straight up.
float Arc(Vec2 p, float circleRadius, float halfAngle, float radius);
float Polygon(Vec2 p, std::span<const Vec2> corners);

// One tip points up.
float Star(Vec2 p, int tips, float outerRadius, float innerRadius);

// The point to pass to a shape so that the shape appears turned anticlockwise.
Vec2 Turned(Vec2 p, float degrees);

// The point to pass to a shape that stands above the origin so that it appears `count` times around it.
Vec2 Around(Vec2 p, int count);

inline float Union(float a, float b)
{
    return std::min(a, b);
}

inline float Intersect(float a, float b)
{
    return std::max(a, b);
}

inline float Subtract(float a, float hole)
{
    return std::max(a, -hole);
}

inline float Outline(float shape, float halfWidth)
{
    return std::abs(shape) - halfWidth;
}

// Melts two shapes together where they are closer than `blend`.
float SmoothUnion(float a, float b, float blend);
} // namespace sdf
