/*
 * Builds track by sweeping rails, ties and posts along a spline. Track() does the work for both
 * uses: RailModel() asks for a plain stretch of a given path, Picture() for a finer one along the
 * look's own sample bend. Both take colours from kLooks by the wrapped type, and only the pictures
 * are cached here.
 */
#include "art/convoy/convoy.hpp"
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/renderer.hpp"

namespace convoy
{
namespace
{
constexpr float kHalfGauge = 1.2f;
constexpr float kRailRadius = 0.27f;
constexpr float kTieSpacing = 1.5f;
constexpr Vec3 kTieSize{3.5f, 0.3f, 0.85f};
constexpr float kPostRadius = 0.4f;

struct RailLook
{
    Color rail;
    Color ties[2];
    Color post;
    Vec3 sample[4]; // the bend that its picture shows
};

// In the order of RailType.
constexpr RailLook kLooks[kRailTypeCount] = {
    {palette::red, {palette::cream, palette::tan}, palette::white, {{0, 2, 0}, {3, 2, 0}, {6, 2.4f, 0}, {9, 3, 0}}},
    {palette::blue,
     {palette::white, palette::yellow},
     palette::yellow,
     {{0, 2, 0}, {3, 4.4f, 0}, {6, 4.4f, 0}, {9, 2, 0}}},
    {palette::orange,
     {palette::white, palette::teal},
     palette::teal,
     {{0, 2.5f, -2}, {4, 2.5f, -2}, {6, 3, 2}, {10, 3, 2}}},
    {palette::rose, {palette::white, palette::pink}, palette::white, {{0, 4, 0}, {3, 2, 0}, {6, 2, 0}, {9, 4.4f, 0}}},
    {palette::purple,
     {palette::yellow, palette::lime},
     palette::berry,
     {{0, 1.6f, 0}, {3, 2.3f, 0}, {6, 5.4f, 0}, {9, 6.2f, 0}}},
};

Mesh Track(const RailLook& look, const Spline& path, float from, float to, float ground, int detail, int tiesPerPost)
{
    // Local z runs along the track and y = 0 is the path itself. A v from 0 to 1 covers just this
    // stretch.
    const auto frameAt = [&](float v) {
        const float share = Lerp(from, to, v);
        return Compose(path.At(share), LookRotation(path.DirectionAt(share)));
    };
    // A stretch of 20 units gets round(20 / 1.5) = 13 ties. The minimum of 1 keeps the surface and
    // the division below from a count of 0.
    const int ties = std::max(1, RoundToInt((to - from) * path.Length() / kTieSpacing));
    Mesh track;
    for (const float side : {-kHalfGauge, kHalfGauge})
    {
        track += mesh::Surface(5 * detail, ties * detail, [&](float u, float v) {
                     // Lowered by its radius, so that the top of the rail lies at the path's
                     // height.
                     const Vec2 around = Vec2{std::sin(u * kTau), std::cos(u * kTau)} * kRailRadius;
                     return Vec3(frameAt(v) * Vec4{side + around.x, around.y - kRailRadius, 0, 1});
                 }).Painted(look.rail);
        // Balls close the open ends of the tubes; at detail 1 the ends stay open.
        if (detail > 1)
            for (const float end : {0.0f, 1.0f})
                track += mesh::Sphere(kRailRadius * 1.25f)
                             .Moved({side, -kRailRadius, 0})
                             .Transformed(frameAt(end))
                             .Painted(look.rail);
    }

    // Spans y from -0.75 to -0.45 and so bites into the rails, whose underside is at -0.54.
    const Mesh tie = (detail > 1 ? mesh::RoundedBox(kTieSize, 0.12f) : mesh::Box(kTieSize)).Moved({0, -0.6f, 0});
    for (int i = 0; i < ties; ++i)
    {
        // Leaves half a gap at both ends, so the spacing carries on where two stretches meet.
        const Mat4 frame = frameAt((float(i) + 0.5f) / float(ties));
        track += tie.Transformed(frame).Painted(look.ties[i % 2]);
        // With 5 ties per post, ties 1, 6 and 11 get one. It takes at least 2 ties per post for
        // this to match.
        if (i % tiesPerPost != 1)
            continue;
        const Vec3 top = frame * Vec4{0, -0.7f, 0, 1};
        // These are heights in the path's space, not in the tie's, so posts stand upright on
        // slopes and Moved adds no y. The maximum keeps the top above the foot's 0.45 where the
        // track dips near the ground.
        const std::vector<Vec2> post{
            {kPostRadius * 2.2f, ground}, {kPostRadius, ground + 0.45f}, {kPostRadius, std::max(top.y, ground + 0.5f)}};
        track += mesh::Lathe(post, 7 * detail).Moved({top.x, 0, top.z}).Painted(look.post);
    }
    return track;
}
} // namespace

Mesh RailModel(RailType type, const Spline& path, float fromShare, float toShare, float ground)
{
    return Track(kLooks[Wrapped(type, kRailTypeCount)], path, fromShare, toShare, ground, 1, 5);
}

const TexturePtr& Picture(RailType type)
{
    static TexturePtr pictures[kRailTypeCount];
    const int index = Wrapped(type, kRailTypeCount);
    const auto model = [&look = kLooks[index]] {
        const Spline path({std::begin(look.sample), std::end(look.sample)}, 48);
        return Share(Track(look, path, 0, 1, -1.0f, 3, 4));
    };
    if (!pictures[index])
        pictures[index] = Portrait(model, materials::Glossy(), {-30, -48, 0}, 384);
    return pictures[index];
}
} // namespace convoy
