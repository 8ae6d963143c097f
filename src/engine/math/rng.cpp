/*
 * Draws repeatable numbers from a 64-bit state and shapes them into ranges, circles and spheres;
 * the free functions share one generator. Each draw advances the state, so adding or reordering
 * calls changes the numbers that follow.
 */
#include "engine/math/rng.hpp"

std::uint32_t Rng::Next() // SplitMix64
{
    std::uint64_t z = _state += 0x9E3779B97F4A7C15u;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
    z = (z ^ z >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int Rng::Int(int low, int high)
{
    const std::int64_t span = std::int64_t{high} - low;
    // Scales 32 random bits by the span and keeps the upper half. Bounds of 5 and 2 give 5, 4 or
    // 3; equal bounds still use up a draw.
    const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

Vec2 Rng::InCircle()
{
    const float angle = Float(0.0f, kTau);
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Rng::OnSphere()
{
    // Equal slices of height hold equal areas of a sphere, so an even height gives even coverage.
    const float y = Float(-1.0f, 1.0f);
    const float angle = Float(0.0f, kTau);
    const float ring = std::sqrt(1.0f - y * y);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

Vec3 Rng::InSphere()
{
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

namespace rng
{
namespace
{
Rng generator;
}

void Seed(std::uint64_t seed)
{
    generator = Rng(seed);
}

int Int(int low, int high)
{
    return generator.Int(low, high);
}

float Float(float low, float high)
{
    return generator.Float(low, high);
}

float Value()
{
    return generator.Value();
}

Vec2 InCircle()
{
    return generator.InCircle();
}

Vec3 InSphere()
{
    return generator.InSphere();
}

Vec3 OnSphere()
{
    return generator.OnSphere();
}
} // namespace rng
