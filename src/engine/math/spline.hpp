#pragma once

#include "engine/math/math.hpp"

#include <vector>

// A Catmull-Rom curve through points, measured so that it can be followed at an even speed.
class Spline
{
public:
    // One subdivision joins the points with straight lines. At least one point is needed.
    Spline(const std::vector<Vec3>& points, int subdivisions = 12);

    float Length() const { return _distances.back(); }

    // `share` is a part of the length, clamped to 0..1.
    Vec3 At(float share) const;
    Vec3 DirectionAt(float share) const;

private:
    std::vector<Vec3> _samples;
    std::vector<float> _distances;
};

// The point between b and c on the Catmull-Rom curve through a, b, c and d.
template <class T>
T CatmullRom(const T& a, const T& b, const T& c, const T& d, float t)
{
    return b + ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + (b * 3.0f - a - c * 3.0f + d) * t) * t) * (0.5f * t);
}
