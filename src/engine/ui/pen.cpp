/*
 * Turns boxes, pictures and glyphs into tinted quads in a draw list, placed by the object's
 * matrix. The three public methods choose material and coordinates, and Quad applies the alpha and
 * the clip. An item holds only a pointer to its material, which must therefore outlive the drawing
 * of the list.
 */
#include "engine/ui/pen.hpp"

void Pen::Box(Vec2 center, Vec2 size, float radius, Color color, float border) const
{
    static const Material plain{.shading = Shading::Unlit, .ignoresDepth = true};
    static const Material rounded{.shading = Shading::Shape, .ignoresDepth = true};
    if (radius <= 0.0f && border <= 0.0f)
        return Picture(center, size, plain, color);
    // The uv rectangle carries positions from the box's centre: a 100 by 40 box gets a 106 by 46
    // quad that starts at (-53, -23), and its radius is at most 20.
    const Vec2 padded = size + 6.0f; // room for the soft edge
    if (size.x > 0.0f && size.y > 0.0f)
        Quad(center, padded, rounded, color, {-padded / 2.0f, padded},
             {size / 2.0f, std::min(radius, std::min(size.x, size.y) / 2.0f), border});
}

void Pen::Picture(Vec2 center, Vec2 size, const Material& material, Color color) const
{
    Quad(center, size, material, color, {0.0f, 0.0f, 1.0f, 1.0f});
}

void Pen::Field(const Glyph& glyph, Vec2 origin, float scale, Color color, float weight) const
{
    static const Material onScreen{.shading = Shading::Distance, .mainTex = glyphs::Atlas(), .ignoresDepth = true};
    static const Material inWorld{.shading = Shading::Distance, .mainTex = glyphs::Atlas()};
    // The edge lies at 0.5, and weight lowers the level that counts as inside: 0.1 em on a letter
    // gives about 0.23. The floor keeps it above 0, where the whole cell would fill.
    const float level = std::max(0.06f, 0.5f - weight * glyph.levelsPerUnit);
    if (glyph.size.x > 0.0f)
        Quad(origin + glyph.center * scale, glyph.size * scale, isInWorld ? inWorld : onScreen, color, glyph.uvRect,
             {level, glyphs::kLevelsPerUv, 0.0f, 0.0f});
}

void Pen::Quad(Vec2 center, Vec2 size, const Material& material, Color color, Vec4 uvRect, Vec4 shape) const
{
    color.a *= alpha;
    if (color.a > 0.002f)
        list.Add({.mesh = UnitQuad().get(),
                  .material = &material,
                  .matrix = matrix * Compose({center, 0.0f}, {}, {size, 1.0f}),
                  .tint = color,
                  .uvRect = uvRect,
                  .shape = shape,
                  .depth = Dot(Vec3(matrix[3]) - list.eyePosition, list.eyeRotation * kForward),
                  .clip = clip});
}
