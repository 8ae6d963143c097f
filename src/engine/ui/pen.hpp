#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/ui/glyphs.hpp"

// Draws flat things in one object's space.
struct Pen
{
    DrawList& list;
    Mat4 matrix;
    float alpha = 1.0f;
    std::optional<Vec4> clip;
    bool isInWorld = false;

    // With a border, only the outline.
    void Box(Vec2 center, Vec2 size, float radius, Color color, float border = 0.0f) const;
    void Picture(Vec2 center, Vec2 size, const Material& material, Color color) const;

    // Grown outward by `weight` of the glyph's own units.
    void Field(const Glyph& glyph, Vec2 origin, float scale, Color color, float weight = 0.0f) const;

private:
    void Quad(Vec2 center, Vec2 size, const Material& material, Color color, Vec4 uvRect, Vec4 shape = {}) const;
};
