/*
 * Turns points into a dense row of samples, with the distance travelled up to each. The
 * constructor does the curve work once; lookups then turn a share into a distance and search for
 * the two samples around it.
 */
#include "engine/math/spline.hpp"

#include <algorithm>

Spline::Spline(const std::vector<Vec3>& points, int subdivisions) : _samples{points.at(0)}, _distances{0.0f}
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const Vec3 b = points[i], c = points[i + 1];
        const Vec3 a = i > 0 ? points[i - 1] : 2.0f * b - c;
        const Vec3 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        for (int step = 1; step <= subdivisions; ++step)
        {
            const Vec3 sample = step == subdivisions ? c : CatmullRom(a, b, c, d, float(step) / float(subdivisions));
            _distances.push_back(_distances.back() + Distance(_samples.back(), sample));
            _samples.push_back(sample);
        }
    }
}

Vec3 Spline::At(float share) const
{
    const float distance = Clamp01(share) * Length();
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    // The search finds the first distance strictly greater, so the two distances used below are
    // never equal, even where points repeat. At share 1 nothing is greater and the last sample is
    // returned.
    if (next == _samples.size())
        return _samples.back();
    return Lerp(_samples[next - 1], _samples[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

Vec3 Spline::DirectionAt(float share) const
{
    const float step = 0.5f / static_cast<float>(_samples.size());
    return Normalized(At(share + step) - At(share - step));
}
