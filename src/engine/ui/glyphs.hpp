// One texture of distance fields, filled as letters and icons are first drawn.
#pragma once

#include "engine/render/texture.hpp"

#include <string_view>

// A signed distance over the square from -1 to 1.
using Icon = float (*)(Vec2 p);

struct Glyph
{
    Vec4 uvRect;
    Vec2 center, size;          // of the quad: in ems from the pen for a letter, in the icon's own units for an icon
    float levelsPerUnit = 0.0f; // how fast the field falls, in those units
};

namespace glyphs
{
// How fast the field falls per unit of uv.
extern const float kLevelsPerUv;

const TexturePtr& Atlas();
const Glyph& Letter(char32_t code);
const Glyph& OfIcon(Icon icon);
float Advance(char32_t code); // in ems

// A broken sequence reads as question marks.
std::u32string Decode(std::string_view utf8);
} // namespace glyphs
