/*
 * Evaluates a cubic through sorted keys: the call operator finds the segment around the time, and
 * SlopeAt derives the slope at both its ends from the neighbouring keys.
 */
#include "engine/math/curve.hpp"

#include <algorithm>

float Curve::operator()(float time) const
{
    if (_keys.empty())
        return 0.0f;
    // Written as a negation so that a NaN time also stops here.
    if (!(time > _keys.front().time))
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    // The first key later than the time. The tests above ensure that it has a key before it and
    // that the span is above zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    const Key &a = _keys[next - 1], &b = _keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1.0f - t;
    return a.value + (b.value - a.value) * t * t * (3.0f - 2.0f * t) +
           span * t * u * (SlopeAt(next - 1) * u - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const
{
    const auto chord = [this](std::size_t i) {
        const float span = _keys[i + 1].time - _keys[i].time;
        return span > 0.0f ? (_keys[i + 1].value - _keys[i].value) / span : 0.0f;
    };
    if (key == 0)
        return chord(0);
    if (key + 1 == _keys.size())
        return chord(key - 1);
    // The harmonic mean is flat at peaks and keeps the curve between its keys.
    const float before = chord(key - 1), after = chord(key);
    // Chords of 1 and 3 give a slope of 1.5.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}
