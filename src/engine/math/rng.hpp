#pragma once

#include "engine/math/math.hpp"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

// A small generator that gives the same numbers on every platform. Art, sound and particles keep their own, so that
// drawing a picture never changes a game.
class Rng
{
public:
    explicit Rng(std::uint64_t seed = 1) : _state(seed) {}

    // The upper bound is left out; equal bounds give that bound.
    int Int(int low, int high);

    // Both bounds are included.
    float Float(float low, float high) { return low + (high - low) * Value(); }

    float Value() { return static_cast<float>(Next() >> 8) / 16777215.0f; }

    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 OnSphere();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

// The game's one generator.
namespace rng
{
void Seed(std::uint64_t seed);
int Int(int low, int high);
float Float(float low, float high);
float Value();
Vec2 InCircle();
Vec3 InSphere();
Vec3 OnSphere();

template <class List>
auto& Pick(List& list)
{
    if (std::empty(list))
        throw std::out_of_range("Cannot pick from an empty list");
    return list[static_cast<std::size_t>(Int(0, static_cast<int>(std::size(list))))];
}

template <class List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
        std::swap(list[i], list[Int(0, i + 1)]);
}
} // namespace rng
