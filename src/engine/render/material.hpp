#pragma once

#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"

#include <optional>
#include <string>
#include <string_view>

// In every kind the surface's colour is vertex colour x `color` x the renderer's tint. The solid kinds turn
// see-through when its alpha (that of vertices aside) or `alpha` is below 1.
enum class MaterialKind : std::uint8_t
{
    Toon,     // solid and lit; the texture is painted over the colour by its alpha, like a face or stripes
    Unlit,    // solid; the texture multiplies the colour
    Backdrop, // solid; the screen's own gradient from `color` down to `shade`, with the texture laid over it
    Alpha,    // unlit and blended; the texture multiplies the colour
    Additive, // the same, adding light
    Glass,    // lit and blended: as clear as its colour's alpha, thicker toward the edges
    Text,     // blended; the texture is a distance field, outlined in `shade`
};

// How a surface looks. A material is shared: changing it changes everything that is drawn with it.
//
//     MaterialPtr peel = Share(Material{.color = yellow, .inside = cream});
struct Material
{
    std::string name;
    MaterialKind kind = MaterialKind::Toon;
    Color color;                // "_Diffuse", "_Color", "_LightColor"
    std::optional<Color> shade; // "_SelfShadowColor", "_ShadowColor"; when left out it follows `color`
    TexturePtr texture;         // "_MainTex"
    Vec2 tiling{1.0f, 1.0f};    // for a backdrop: repeats across the screen's width, the texture keeping its shape
    Vec2 offset;
    float alpha = 1.0f; // "_Alpha"
    float gloss = 1.0f; // strength of highlight and rim; 0 for ground and other matt things

    // Draws a toon surface's back faces too, in this colour.
    std::optional<Color> inside;
    bool twoSided = false; // back faces look like the front; Alpha, Additive and Text always have them

    // "_FillAmount": the share of the mesh's height, from the bottom, that has its own colour. The rest is `empty`.
    std::optional<float> fill;
    Color empty;

    // "_Displacement": the height of waves that run over the mesh, full where uv.y is 1 and none where it is 0.
    float displacement = 0.0f;
    float outlineEdge = 0.5f; // for text: the field's value where the outline ends; 0.5 is no outline

    // For blended things that lie on a solid one (faces, splats, shadows): they win against the surface they lie on,
    // and are drawn before other blended things, in large batches.
    bool decal = false;
    bool fogged = true;
    bool onTop = false; // ignores what is in front of it
    int queue = 2000;   // lower is drawn first, among renderers of one draw order; blended kinds count 1000 more

    Color Shade() const;

    // By the names above. Every material has all of them but "_FillAmount"; any other name throws.
    bool Has(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    // Takes colours and numbers from between the two, either of which may be this one. The rest stays, texture too.
    void Blend(const Material& from, const Material& to, float t);

    void BlendToward(const Material& target, float t) { Blend(*this, target, t); }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material)
{
    return std::make_shared<Material>(std::move(material));
}

// The shade that goes with a lit colour: deeper, more saturated and toward violet.
constexpr Color ShadeOf(Color lit)
{
    return lit * Color{0.48f + 0.37f * lit.r, 0.42f + 0.38f * lit.g, 0.66f + 0.26f * lit.b};
}
