/*
 * Finds where a ray meets a plane, and the upright box around a transformed one.
 */
#include "engine/math/geometry.hpp"

std::optional<Vec3> Plane::Intersect(const Ray& ray) const
{
    const float approach = -Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    // Both signs flip for a ray from below, so either side can hit.
    const float distance = SignedDistance(ray.origin) / approach;
    return distance >= 0.0f ? std::optional(ray.At(distance)) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1.0f);
    const Vec3 half = Extents();
    // Sums how far each turned half-axis reaches: a half size of 1 turned 45 degrees about y
    // reaches 1.414 along x and z.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}
