/*
 * Keeps one shared material for each of four finishes, made at first use, so any change made
 * through such a pointer reaches every model that uses it. Toon shares nothing between calls.
 */
#include "art/materials.hpp"

namespace materials
{
const MaterialPtr& Glossy()
{
    static const MaterialPtr material = Toon({});
    return material;
}

const MaterialPtr& Matte()
{
    static const MaterialPtr material = Share(Material{.gloss = 0.0f});
    return material;
}

const MaterialPtr& TwoSided()
{
    static const MaterialPtr material = Share(Material{.gloss = 0.4f, .twoSided = true});
    return material;
}

const MaterialPtr& Unlit()
{
    static const MaterialPtr material = Share(Material{.shading = Shading::Unlit});
    return material;
}

MaterialPtr Toon(Color color)
{
    return Share(Material{.diffuse = color});
}
} // namespace materials
