#pragma once

#include "engine/math/color.hpp"
#include "engine/render/texture.hpp"

#include <memory>
#include <optional>

enum class Shading
{
    Toon,     // lit; the texture is laid over the colours like a sticker
    Unlit,    // always blended; the texture is multiplied by the colours
    Sky,      // fills the view: `diffuse` at the top, `selfShadowColor` at the bottom, the texture tiled over both
    Shape,    // a rounded rectangle of the interface
    Distance, // a glyph or an icon from a distance field
};

// How a surface is drawn. Materials are shared: a change shows on everything that uses one.
struct Material
{
    Shading shading = Shading::Toon;
    Color diffuse;                        // multiplies the vertex colours; under alpha 1 the surface is blended
    std::optional<Color> selfShadowColor; // what the shade is worked out from, if not `diffuse`
    TexturePtr mainTex;
    float gloss = 1.0f;      // the strength of highlight and rim
    float fillAmount = 1.0f; // above this v a sticker is left off, and a picture is a silhouette in `selfShadowColor`
    bool twoSided = false;
    bool ignoresDepth = false;
    bool ignoresFog = false;

    // Moves the colours and numbers toward another material's. The texture stays.
    void BlendToward(const Material& target, float share);
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material)
{
    return std::make_shared<Material>(std::move(material));
}
