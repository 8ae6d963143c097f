// The plain materials that most models share. A model carries its colours in its vertices.
#pragma once

#include "art/palette.hpp"
#include "engine/render/material.hpp"

namespace materials
{
const MaterialPtr& Glossy();
const MaterialPtr& Matte();    // for flat things and the ground
const MaterialPtr& TwoSided(); // for leaves and peels
const MaterialPtr& Unlit();

// A new material of one colour, for white meshes.
MaterialPtr Toon(Color color);
} // namespace materials
