#pragma once

#include "engine/math/math.hpp"

#include <limits>
#include <optional>

struct Ray
{
    Vec3 origin;
    Vec3 direction = kForward; // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane
{
    Vec3 point;
    Vec3 normal = kUp; // of length 1

    // Positive on the side that the normal points to.
    float SignedDistance(Vec3 p) const { return Dot(p - point, normal); }

    // Where the ray meets the plane, if it does so ahead of its origin.
    std::optional<Vec3> Intersect(const Ray& ray) const;
};

// An axis-aligned box. It is empty until it includes a point.
struct Bounds
{
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }

    Vec3 Center() const { return IsEmpty() ? kZero : (min + max) * 0.5f; }

    Vec3 Size() const { return IsEmpty() ? kZero : max - min; }

    Vec3 Extents() const { return Size() * 0.5f; }

    bool Contains(Vec3 p) const { return glm::min(p, min) == min && glm::max(p, max) == max; }

    void Include(Vec3 p)
    {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }

    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // The box around this one once it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};
