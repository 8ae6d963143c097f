/*
 * Supplies the meshes and painted pictures that the effects draw with. Every getter builds its
 * asset on the first call and afterwards returns a reference to that same one, so systems share
 * them. The pictures are painted by evaluating signed distances, negative inside a shape, at a
 * brush position that runs from -1 to 1 with y upward. A later Fill covers an earlier one.
 */
#include "art/effects/looks.hpp"

#include "engine/math/sdf.hpp"
#include "engine/mesh/shapes.hpp"

namespace effects
{
namespace
{
// Each lambda is a type of its own, and so gets a material of its own.
template <class Paint>
const MaterialPtr& Look(int pixels, Paint paint)
{
    // Only the first call for a given lambda type paints. Later calls ignore both arguments, so a
    // paint must not capture anything that changes between calls.
    static const MaterialPtr look = Share(Material{.shading = Shading::Unlit, .mainTex = PaintTexture(pixels, paint)});
    return look;
}

// A blot with drops thrown out from it, each on a neck.
float Blot(Vec2 p, float coreRadius, int arms, float neck)
{
    // The seed is the number of arms, so a blot has the same shape on every run. The order of the
    // draws below is part of that shape.
    Rng random(static_cast<std::uint64_t>(arms));
    float blot = sdf::Circle(p, coreRadius);
    for (int arm = 0; arm < arms; ++arm)
    {
        // The jitter is at most a quarter of the step between arms. With 6 arms they stand 60
        // degrees apart and shift by up to 15, so two neighbours stay at least 30 apart.
        const Vec2 q = sdf::Turned(p, (float(arm) + random.Float(-0.25f, 0.25f)) * 360.0f / float(arms));
        const Vec2 tip{0.0f, random.Float(0.42f, 0.78f)};
        // The longest arm ends at 0.78 and its drop has a radius of about 0.16, so it reaches
        // about 0.94 and stays inside the picture's edge at 1.
        const float drop = sdf::Circle(q - tip, tip.y * 0.21f);
        blot = sdf::SmoothUnion(blot, sdf::SmoothUnion(sdf::Segment(q, {}, tip, neck), drop, 0.1f), 0.14f);
    }
    return blot;
}
} // namespace

const MeshPtr& DropMesh()
{
    static const MeshPtr drop = Share(
        mesh::Lathe({{0.0f, -0.6f}, {0.26f, -0.3f}, {0.48f, 0.02f}, {0.46f, 0.25f}, {0.28f, 0.43f}, {0.0f, 0.5f}}, 8));
    return drop;
}

const MeshPtr& BallMesh()
{
    // A radius of 0.5 makes the ball one unit across, so a particle's size is its diameter.
    static const MeshPtr ball = Share(mesh::Sphere(0.5f, 14));
    return ball;
}

const MaterialPtr& GlowLook()
{
    // The edges run from high to low: full alpha within 0.2 of the middle, none from 0.95 outward,
    // so the glow ends before the border.
    return Look(32, [](Brush& b) { b.Fill(Color{}.WithAlpha(SmoothStep(0.95f, 0.2f, Length(b.p)))); });
}

const MaterialPtr& RingLook()
{
    return Look(128, [](Brush& b) { b.Fill(sdf::Outline(sdf::Circle(b.p, 0.88f), 0.06f), {}); });
}

const MaterialPtr& DashLook()
{
    // The corner radius of 0.8 nearly equals the half width of 0.85, so this is almost a disc. A
    // stretch makes it a dash, and without one it serves as a round spot.
    return Look(32, [](Brush& b) { b.Fill(sdf::Box(b.p, Vec2{0.85f}, 0.8f), {}); });
}

const MaterialPtr& StreakLook()
{
    return Look(32, [](Brush& b) { b.Fill(sdf::Circle(b.p, 0.85f), Color{}.WithAlpha(0.55f + 0.45f * b.p.y)); });
}

const MaterialPtr& SplashLook()
{
    return Look(128, [](Brush& b) { b.Fill(Blot(b.p, 0.3f, 7, 0.06f), {}); });
}

const MaterialPtr& SplatLook()
{
    return Look(128, [](Brush& b) { b.Fill(Blot(b.p, 0.5f, 6, 0.06f), {}); });
}

const MaterialPtr& TwinkleLook()
{
    return Look(64, [](Brush& b) {
        // Folding by abs puts one circle at each corner of the picture, and the negation keeps
        // what lies outside all four: a star with four points, narrowing to 1.41 - 0.98 = 0.43 on
        // the diagonals. Along the axes the gap never closes, so the circle of 0.93 below cuts the
        // points off.
        const float betweenFourCircles = -sdf::Circle(glm::abs(b.p) - 1.0f, 0.98f);
        b.Fill(Color{}.WithAlpha(0.35f * SmoothStep(0.75f, 0.1f, Length(b.p))));
        b.Fill(sdf::Intersect(betweenFourCircles, sdf::Circle(b.p, 0.93f)), {});
    });
}

const MaterialPtr& StarLook()
{
    return Look(64, [](Brush& b) {
        const float star = sdf::Star(b.p, 5, 0.76f, 0.38f);
        // The wider, tinted star goes first and the white one covers all but a rim of 0.11. The
        // emitter's colour multiplies both, which makes the rim a deeper shade of it.
        b.Fill(star - 0.18f, Rgb(0xF2C4A8));
        b.Fill(star - 0.07f, {});
    });
}

const MaterialPtr& PaperLook()
{
    return Look(32, [](Brush& b) { b.Fill(sdf::Box(b.p, Vec2{0.88f}, 0.25f), {}); });
}

const MaterialPtr& FlameLook()
{
    return Look(64, [](Brush& b) {
        const Vec2 tongue[] = {{-0.5f, -0.15f}, {0.0f, -0.5f}, {0.5f, -0.15f}, {0.0f, 0.85f}};
        b.Fill(sdf::Union(sdf::Circle(b.p + Vec2{0.0f, 0.35f}, 0.6f), sdf::Polygon(b.p, tongue) - 0.06f), {});
    });
}
} // namespace effects
