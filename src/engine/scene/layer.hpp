#pragma once

#include <cstdint>

// One of 32 groups of objects that physics and cameras can tell apart. The game names the others.
enum class Layer : std::uint8_t
{
    Default = 0,
};

// A set of layers: one layer converts to it, and `a | b` joins two.
struct LayerMask
{
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;

    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}

    constexpr explicit LayerMask(std::uint32_t layerBits) : bits(layerBits) {}

    constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }

    constexpr LayerMask operator~() const { return LayerMask(~bits); }
};

constexpr LayerMask operator|(LayerMask a, LayerMask b)
{
    return LayerMask(a.bits | b.bits);
}

constexpr LayerMask operator|(Layer a, Layer b)
{
    return LayerMask(a) | LayerMask(b);
}

inline constexpr LayerMask kAllLayers{~0u};
