#pragma once

#include <initializer_list>
#include <vector>

// A smooth function through keys, which never overshoots them and is clamped outside them:
//     const Curve pop{{0, 0}, {0.7f, 1.2f}, {1, 1}};
// Two keys alone give a straight line; no key gives 0.
class Curve
{
public:
    struct Key
    {
        float time;
        float value;
    };

    Curve() = default;

    Curve(std::initializer_list<Key> keys) : _keys(keys) {} // in order of time

    float operator()(float time) const;

    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Key> _keys;
};
