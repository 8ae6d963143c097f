/*
 * Computes the meshes of half an avocado from a few formulas. HalfWidth gives the outline, OnPlane
 * lays it on the cut plane, and OnFace and OnSkin push its points back to make the hollow for the
 * stone and the round outside. Skin and Flesh sample these between two borders, so neighbouring
 * strips share the same edge points. The strips and the stone are built on first use and then
 * kept.
 */
#include "kobbits/avocado/avocado_model.hpp"

#include "engine/mesh/shapes.hpp"
#include "kobbits/common/carving.hpp"

namespace avocado
{
namespace
{
constexpr int kRows = 36;
constexpr Color kUnderSkin{0.62f, 0.88f, 0.5f}; // the flesh is greener there
constexpr Color kHollow{0.98f, 0.84f, 0.62f};

// An ellipse whose width shrinks from 1.68 at the bottom to 1.08 at the top, for the pear shape.
// At y = 0 the blend is halfway, which gives 1.38; at both tips the result is 0. The max guards
// the root against rounding past a tip.
float HalfWidth(float y)
{
    const float share = y / kHalfHeight;
    return std::sqrt(std::max(0.0f, 1.0f - share * share)) * Lerp(1.68f, 1.08f, SmoothStep(-0.55f, 0.55f, share));
}

// On the cut plane: `side` runs from -1 at the left edge to 1 at the right, and v from the bottom tip to the top.
Vec3 OnPlane(float side, float v)
{
    // The cosine sets v = 0, 0.5 and 1 at y = -2, 0 and 2 and crowds the rows near the tips, where
    // the outline curves most.
    const float y = -kHalfHeight * std::cos(v * kPi);
    return {side * HalfWidth(y), y, 0.0f};
}

float HollowAt(Vec3 point)
{
    // The edges are given from high to low, so the value falls with distance: 1 within 0.1 of the
    // pit's centre, 0 from 0.82 outward.
    return SmoothStep(kPitRadius + 0.08f, 0.1f, Distance(Vec2(point), Vec2(kPit)));
}

Vec3 OnFace(float side, float v)
{
    const Vec3 point = OnPlane(side, v);
    return point + kForward * (0.4f * HollowAt(point));
}

Vec3 OnSkin(float side, float v)
{
    // Each height is a half circle as deep as it is wide. At side = 0 the depth is the full half
    // width, and at -1 or 1 it is 0, so the skin meets the cut face.
    return OnPlane(side, v) + kForward * (OnPlane(1.0f, v).x * std::sqrt(std::max(0.0f, 1.0f - side * side)));
}

Vec3 FaceNormal(Vec3 point)
{
    constexpr float kStep = 0.05f;
    const auto slope = [&](Vec3 axis) { return HollowAt(point + axis * kStep) - HollowAt(point - axis * kStep); };
    // Central differences of the hollow tilt the normal. On flat flesh both are 0 and it points
    // straight toward -z.
    return {slope(kRight), slope(kUp), -0.3f};
}

Vec3 SkinNormal(Vec3 point)
{
    const auto squared = [](float y) { return HalfWidth(y) * HalfWidth(y); };
    // This is half the gradient of x² + z² - HalfWidth(y)². The samples lie 0.04 apart, and
    // halving makes the divisor 0.08.
    return {point.x, (squared(point.y - 0.02f) - squared(point.y + 0.02f)) / 0.08f, point.z};
}

Mesh Skin(float left, float right)
{
    // Stepping evenly in angle, not in side, spaces the columns evenly around the half circle. The
    // borders must stay within -1 to 1 for asin.
    const Mesh shell = mesh::Surface(
        5, kRows, [&](float u, float v) { return OnSkin(std::sin(Lerp(std::asin(left), std::asin(right), u)), v); });
    Mesh skin = carving::Facing(shell, SkinNormal).Painted([](const Vertex& vertex) {
        const Vec3 p = vertex.position;
        return Color{}.Scaled(0.75f + 0.45f * Noise(4.0f * (p.x + p.z), 4.0f * p.y));
    });

    // The outer strips show the skin's thickness around the cut face.
    for (const float side : {left, right})
    {
        // Only the outermost borders are exactly -1 or 1, so inner strips get no rim.
        if (std::abs(side) < 1.0f)
            continue;
        const Mesh rim = mesh::Surface(1, kRows, [side](float u, float v) {
            const Vec3 edge = OnPlane(side, v);
            // The rim reaches 0.1 inward and rises 0.02 toward the viewer, which keeps it in front
            // of the flesh.
            return edge - (Normalized(edge) * 0.1f + kForward * 0.02f) * u;
        });
        skin += carving::Facing(rim, [](Vec3) { return -kForward; });
    }
    return skin;
}

Mesh Flesh(float left, float right)
{
    const Mesh face = mesh::Surface(6, kRows, [&](float u, float v) { return OnFace(Lerp(left, right, u), v); });
    Mesh flesh = carving::Facing(face, FaceNormal).Painted([&](const Vertex& vertex) {
        const float side = Lerp(left, right, vertex.uv.x), up = vertex.position.y / kHalfHeight;
        // This is 0 at the middle of the face and 1 on the whole outline: with side = 1 the up
        // terms cancel. The green therefore follows the edge at every height.
        const float outward = std::sqrt(side * side * (1.0f - up * up) + up * up);
        const Color ripe = Lerp(Color{1.08f, 1.03f, 1.05f}, kUnderSkin, SmoothStep(0.62f, 0.98f, outward));
        return Lerp(ripe, kHollow, 5.0f * HollowAt(vertex.position));
    });
    for (const float side : {left, right})
    {
        const Mesh wall = mesh::Surface(1, kRows, [side](float u, float v) {
                              // The side wall runs from the cut face to 0.98 of the skin's
                              // position, so it stops just inside the skin.
                              return Lerp(OnFace(side, v), OnSkin(side, v) * 0.98f, u);
                          }).Painted([](const Vertex& vertex) { return Lerp(Color{}, kUnderSkin, vertex.uv.x); });
        flesh += carving::Facing(wall, [&](Vec3) { return side == left ? -kRight : kRight; });
    }
    return flesh;
}
} // namespace

const std::array<Strip, kStrips>& Strips()
{
    static const auto strips = [] {
        // With six strips the borders run -1, -0.67, -0.33, 0, 0.33, 0.67, 1.
        const auto border = [](int i) { return float(2 * i - kStrips) / kStrips; };
        std::array<Strip, kStrips> built;
        for (int i = 0; i < kStrips; ++i)
            built[i] = {Share(Skin(border(i), border(i + 1))), Share(Flesh(border(i), border(i + 1)))};
        return built;
    }();
    return strips;
}

const MeshPtr& Stone()
{
    static const MeshPtr stone =
        Share(mesh::Ellipsoid(Vec3{1.0f, 1.06f, 0.9f} * kPitRadius, 24).Painted(Rgb(0xC07A45)).WithDecal({}, 1.1f));
    return stone;
}
} // namespace avocado
