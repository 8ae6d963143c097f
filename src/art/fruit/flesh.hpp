#pragma once

#include "engine/render/texture.hpp"

namespace fruit
{
enum class Pattern
{
    Core,     // a soft heart
    Pips,     // a heart with pips in it
    Stone,    // one big seed
    Segments, // of a citrus fruit
    Seeds,    // two sparse rings
    Halo,     // a pale heart with a close ring of seeds
    Rays,     // fibres that run outward
    Speckles,
    Beads,  // packed, juicy seeds
    Spiral, // of rolled dough
    Layers, // of a cake
};

// What a kobbit is like inside, from its edge inward.
struct Flesh
{
    Color rind;
    Color pith;
    Color pulp;
    Pattern pattern;
    Color accent; // of the pattern
};

// A cut from top to bottom. The rind is the circle that fills the picture; its colour goes on beyond it.
void PaintFlesh(Brush& brush, const Flesh& flesh);

// A cut across, on a clear ground.
void PaintCrossSection(Brush& brush, const Flesh& flesh);
} // namespace fruit
