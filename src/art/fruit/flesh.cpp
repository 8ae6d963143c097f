/*
 * Paints the inside of a fruit as flat layers of signed distance shapes, where a distance below
 * zero is inside. Both entry points lay down the rind, then hand over to PaintInside for pith,
 * pulp and pattern, differing in the ground and in the slice they ask for. Later fills cover
 * earlier ones, so the order of the calls is the order of the layers, from the edge inward.
 */
#include "art/fruit/flesh.hpp"

#include "art/palette.hpp"
#include "engine/math/sdf.hpp"

namespace fruit
{
namespace
{
enum class Slice
{
    Lengthwise,
    Across,
};

constexpr float kPithRadius = 0.91f;
constexpr float kPulpRadius = 0.82f;

// A teardrop that points down.
float Pip(Vec2 p, float size)
{
    return sdf::SmoothUnion(sdf::Circle(p, 0.5f * size), sdf::Segment(p, {}, {0.0f, -size}, 0.08f * size), 0.6f * size);
}

// The point to pass to a shape so that it appears all along a circle, pointing at the middle.
Vec2 InRing(Vec2 p, int count, float radius, float turn = 0.0f)
{
    // Around folds the plane into equal wedges, so one shape is worked out once and shows in each
    // of them. After the shift, up is outward and down is toward the middle, which is why a Pip
    // points inward.
    return sdf::Around(sdf::Turned(p, turn), count) - Vec2{0.0f, radius};
}

void PaintPattern(Brush& brush, const Flesh& flesh, Slice slice)
{
    const Vec2 p = brush.p;
    const float radius = Length(p), pulp = radius - kPulpRadius;
    const Color pale = Lerp(flesh.pulp, palette::white, 0.6f);
    // There is no default case: a pattern without one of its own would show plain pulp.
    switch (flesh.pattern)
    {
    case Pattern::Core:
        brush.Fill(radius - 0.36f, flesh.accent.WithAlpha(0.45f), 0.2f);
        brush.Fill(Pip(InRing(p, 6, 0.26f), 0.08f), flesh.accent);
        break;
    case Pattern::Pips:
    {
        const bool isAcross = slice == Slice::Across;
        brush.Fill(sdf::Ellipse(p, {0.4f, isAcross ? 0.4f : 0.48f}), Lerp(flesh.pulp, palette::tan, 0.3f), 0.05f);
        // The absolute x mirrors one pip into a pair, and the negated y makes both point up.
        const Vec2 pair = sdf::Turned({std::abs(p.x) - 0.17f, -p.y - 0.05f}, -14.0f);
        brush.Fill(isAcross ? Pip(InRing(p, 6, 0.26f), 0.12f) : Pip(pair, 0.19f), flesh.accent);
        break;
    }
    case Pattern::Stone:
        brush.Fill(radius - 0.58f, pale.WithAlpha(0.5f), 0.15f);
        brush.Fill(radius - 0.4f, flesh.accent);
        brush.Fill(radius - 0.26f, palette::white.WithAlpha(0.16f), 0.08f);
        break;
    case Pattern::Segments:
        brush.Fill(sdf::Ellipse(InRing(p, 12, 0.56f), {0.035f, 0.13f}), flesh.accent);
        // Taking x alone gives a line from the middle outward. The 15 degrees are half of the 30
        // degree step, so the walls fall between the drops of juice, and the intersection keeps
        // them off the rind.
        brush.Fill(sdf::Intersect(std::abs(InRing(p, 12, 0.0f, 15.0f).x) - 0.02f, radius - kPithRadius), flesh.pith);
        brush.Fill(radius - 0.11f, flesh.pith);
        break;
    case Pattern::Seeds:
        brush.Fill(sdf::Union(Pip(InRing(p, 6, 0.33f), 0.09f), Pip(InRing(p, 12, 0.62f, 15.0f), 0.09f)), flesh.accent);
        break;
    case Pattern::Halo:
        brush.Fill(sdf::Ellipse(InRing(p, 18, 0.45f, 10.0f), {0.025f, 0.3f}), pale.WithAlpha(0.6f));
        brush.Fill(radius - 0.27f, pale, 0.07f);
        brush.Fill(Pip(InRing(p, 18, 0.44f), 0.07f), flesh.accent);
        break;
    case Pattern::Rays:
        brush.Fill(sdf::Ellipse(InRing(p, 12, 0.45f), {0.04f, 0.3f}), flesh.accent, 0.015f);
        brush.Fill(radius - 0.26f, flesh.accent, 0.04f);
        break;
    case Pattern::Speckles:
        for (const int ring : {1, 2, 3, 4})
        {
            // Integer division gives 6, 12, 12 and 18 seeds for rings 1 to 4. Multiples of six
            // keep the picture the same in each sixth.
            const Vec2 seed = InRing(p, 6 * ((ring + 1) * 2 / 3), 0.175f * float(ring), 17.0f * float(ring));
            brush.Fill(sdf::Ellipse(sdf::Turned(seed, 50.0f * float(ring)), {0.024f, 0.038f}), flesh.accent);
        }
        break;
    case Pattern::Beads:
        for (const Vec2 bead : {p, InRing(p, 6, 0.32f), InRing(p, 12, 0.63f, 15.0f)})
        {
            brush.Fill(sdf::Circle(bead, 0.145f), flesh.accent);
            brush.Fill(sdf::Circle(bead - Vec2{-0.04f, 0.05f}, 0.035f), palette::white.WithAlpha(0.6f));
        }
        break;
    case Pattern::Spiral:
    {
        // The radius of the line changes by 0.26 in a turn; at angle 0 it crosses at 0.13, 0.39
        // and 0.65. Where atan2 jumps from half a turn to minus half, the sum jumps by a whole 1,
        // which Repeat hides.
        const float coil = std::abs(Repeat(radius / 0.26f + std::atan2(p.y, p.x) / kTau, 1.0f) - 0.5f) * 0.26f;
        brush.Fill(sdf::Intersect(coil - 0.028f, pulp), flesh.accent);
        break;
    }
    case Pattern::Layers:
        brush.Fill(sdf::Intersect(std::abs(std::abs(p.y) - 0.3f) - 0.13f, pulp), palette::white);
        brush.Fill(sdf::Intersect(std::abs(std::abs(p.y) - 0.3f) - 0.07f, pulp), flesh.accent);
        break;
    }
}

void PaintInside(Brush& brush, const Flesh& flesh, Slice slice)
{
    brush.Fill(sdf::Circle(brush.p, kPithRadius), flesh.pith);
    brush.Fill(sdf::Circle(brush.p, kPulpRadius), flesh.pulp, 0.01f);
    PaintPattern(brush, flesh, slice);
}
} // namespace

void PaintFlesh(Brush& brush, const Flesh& flesh)
{
    brush.Fill(flesh.rind);
    PaintInside(brush, flesh, Slice::Lengthwise);
}

void PaintCrossSection(Brush& brush, const Flesh& flesh)
{
    brush.Fill(sdf::Circle(brush.p, 0.995f), flesh.rind);
    PaintInside(brush, flesh, Slice::Across);
}
} // namespace fruit
