/*
 * Evaluates and blends keyed gradients, and measures arcs of a parabola by summing short chords.
 * The search for a point on the arc measures again from A at each try.
 */
#include "core/util/math_utilities.hpp"

#include <algorithm>
#include <utility>

namespace
{
// Takes the keys by value, because it sorts them.
template <class T>
T ValueAt(std::vector<std::pair<float, T>> keys, float time, T whenEmpty)
{
    if (keys.empty())
        return whenEmpty;
    std::ranges::stable_sort(keys, {}, &std::pair<float, T>::first);
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, T>::first);
    // Before the first key or after the last, both ends are the same key, so its value holds.
    // Between keys at 0 and 1, time 0.25 blends a quarter of the way. Of two keys at the same
    // time, the one listed later wins from that time on.
    const auto &a = next == keys.begin() ? *next : next[-1], &b = next == keys.end() ? next[-1] : *next;
    return Lerp(a.second, b.second, InverseLerp(a.first, b.first, time));
}
} // namespace

float Parabola::GetArcLength(float A, float B)
{
    const auto point = [=](int i) {
        // If A is greater than B, the range shrinks to a point and the length is 0.
        const float x = Lerp(std::min(A, B), B, float(i) / countIter);
        return Vec2{x, x * x};
    };
    float length = 0.0f;
    for (int i = 0; i < countIter; ++i)
        length += Distance(point(i), point(i + 1));
    return length;
}

float Parabola::GetArcLength(float A, float B, float t)
{
    return GetArcLength(GetArcLength(A, B), A, B, t);
}

float Parabola::GetArcLength(float lengthAB, float A, float B, float t)
{
    A = std::min(A, B);
    const float wanted = t * lengthAB;
    // Steps towards the wanted length and shrinks the step at each turn. For half the arc from 0
    // to 1, x goes 0, 1, 0.382, 0.764 and so on.
    float x = A, step = 1.0f, direction = 1.0f;
    for (int i = 0; i < 200; ++i)
    {
        const float length = GetArcLength(A, x);
        // Accepts a length within about 0.1% of the wanted one. For t = 0 this never passes, and
        // the loop uses up its 200 rounds closing in on A.
        if (A < x && x < B && length / wanted < 1.001f && wanted / length < 1.001f)
            break;
        const float toward = x < B && (length < wanted || x < A) ? 1.0f : -1.0f;
        if (std::exchange(direction, toward) != toward)
            step *= 0.618f;
        x += step * direction;
    }
    return x;
}

Color Util::Gradient::Evaluate(float time) const
{
    // Alpha comes from its own keys, whatever the colour keys hold, and is 1 if there are none.
    return ValueAt(colorKeys, time, Color{}).WithAlpha(ValueAt(alphaKeys, time, 1.0f));
}

Util::Gradient Util::Gradient::Lerp(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor)
{
    Gradient blend;
    // Each time gets a key of both kinds, so looking through the alpha keys is enough to skip
    // duplicates. Keys at 0 and 1 in one gradient and 0.5 and 1 in the other give 0, 1 and 0.5.
    const auto addKeysAt = [&](const auto& keys) {
        for (const auto& key : keys)
            if (std::ranges::count(blend.alphaKeys, key.first, &std::pair<float, float>::first) == 0)
            {
                const Color color = ::Lerp(a.Evaluate(key.first), b.Evaluate(key.first), t);
                blend.colorKeys.emplace_back(key.first, color);
                blend.alphaKeys.emplace_back(key.first, color.a);
            }
    };
    if (!noColor)
    {
        addKeysAt(a.colorKeys);
        addKeysAt(b.colorKeys);
    }
    if (!noAlpha)
    {
        addKeysAt(a.alphaKeys);
        addKeysAt(b.alphaKeys);
    }
    return blend;
}
