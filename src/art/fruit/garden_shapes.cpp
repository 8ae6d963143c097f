/*
 * Builds the meshes of seven vegetables, melons and a mushroom. The usual path is to lathe or
 * quilt an outline that runs from bottom to top, bend or paint it, and give it to Faced with its
 * stalk and leaves. Broccoli and Mushroom carry the face on the stalk, and PeaPod on three peas.
 * Sizes matter only relative to the other parts of the same shape, as the caller fits the result
 * to a unit cube.
 */
#include "art/fruit/shapes.hpp"

namespace fruit
{
namespace
{
// The points lie on a circle of radius 0.5, to within 0.002. Both melons share it and get their
// own proportions by scaling.
const Outline kGlobe = {{0, -0.5f},     {0.22f, -0.45f}, {0.39f, -0.31f}, {0.49f, -0.11f},
                        {0.49f, 0.11f}, {0.39f, 0.31f},  {0.22f, 0.45f},  {0, 0.5f}};
} // namespace

Mesh Watermelon(const Modeller& make)
{
    const Mesh body = make.Striped(kGlobe, {Rgb(0x86DE5C), Rgb(0x35A04A), 0.36f, 0.055f}).Scaled({1.0f, 0.92f, 1.0f});
    const Mesh tendril = mesh::Tube({{0, 0.43f, 0}, {0, 0.55f, 0}, {0.08f, 0.62f, 0}, {0.16f, 0.57f, 0}}, 0.028f,
                                    make.Pick(3, 5, 8), make.Pick(2, 5, 10));
    return Faced(body, 0.0f, 0.74f, tendril.Painted(palette::forest));
}

Mesh Melon(const Modeller& make)
{
    const Mesh body = make.Striped(kGlobe, {Rgb(0xFFE388), Rgb(0xA9CF5A), 0.14f, 0.0f}).Scaled({0.92f, 1.0f, 0.92f});
    const Mesh stalk = make.Stem(0.032f, 0.17f, palette::greenShade);
    const Mesh crossbar = make.Stem(0.03f, 0.3f, palette::greenShade).Turned({0, 0, -72}).Moved({-0.11f, 0.15f, 0});
    return Faced(body, 0.0f, 0.68f, (stalk + crossbar).Moved({0, 0.47f, 0}));
}

Mesh Pumpkin(const Modeller& make)
{
    const Outline outline = {{0, -0.33f},    {0.25f, -0.39f}, {0.46f, -0.25f}, {0.54f, 0.0f},
                             {0.46f, 0.26f}, {0.25f, 0.38f},  {0, 0.28f}};
    // The absolute value doubles the 4 waves to 8 ribs. Ridges stand at 0, 45 and 90 degrees and
    // so on, with one in the middle of the face, and grooves halfway, at 22.5.
    const auto ribAt = [](Vec3 p) { return std::abs(std::cos(YawOf(p) * kDegToRad * 4.0f)); };
    // The numbers of sides are multiples of 16, which gives a step of 22.5 degrees or a whole
    // fraction of it. Other numbers would miss some ridges or grooves and make the ribs uneven.
    const Mesh body = mesh::Lathe(make.Rows(outline), make.Pick(16, 32, 64), make.Pick(1, 2, 3)).Deformed([&](Vec3 p) {
        const float swell = 0.89f + 0.11f * ribAt(p);
        // In a groove the width shrinks to 0.89 and the height to 0.934, so the grooves also run
        // over the top. As x and z shrink alike, the yaw of a point stays the same, and ribAt can
        // be used again for the paint.
        return p * Vec3{swell, Lerp(swell, 1.0f, 0.4f), swell};
    });
    const Mesh ripe = body.Painted(
        [&](const Vertex& vertex) { return Lerp(Rgb(0xE8661A), Rgb(0xFF932B), 1.4f * ribAt(vertex.position)); });
    return Faced(ripe, -0.01f, 0.72f, make.Stem(0.07f, 0.27f, palette::forest).Moved({0, 0.26f, 0}));
}

Mesh Corn(const Modeller& make)
{
    const Outline outline = {{0, -0.55f}, {0.24f, -0.48f}, {0.32f, -0.2f}, {0.31f, 0.15f}, {0.22f, 0.47f}, {0, 0.6f}};
    const Quilt grains{make.Pick(7, 12, 13), make.Pick(5, 10, 11), false, 0.03f, Rgb(0xFFE45E), Rgb(0xF5A820)};
    const Mesh leaf = make.Leaf(0.8f, 0.44f, 0.0f).Deformed([](Vec3 p) {
        // Measured from the foot of the leaf, before the shift down by 0.6. The flare pushes the
        // leaf out toward the front, more so near the tip, while the square of x draws its edges
        // back round the cob.
        const float flare = 0.3f * SmoothStep(-0.12f, 0.22f, p.y) + 0.2f * SmoothStep(0.45f, 0.95f, p.y);
        return p + Vec3{0.0f, -0.6f, 1.3f * p.x * p.x - flare - 0.03f};
    });
    Mesh husk = make.Stem(0.08f, 0.16f, palette::greenShade).Moved({0, -0.66f, 0});
    // The leaves stand at the back and 62 degrees to either side of the front, which leaves the
    // face open.
    for (const float yaw : {62.0f, 180.0f, 298.0f})
        husk += leaf.Turned({0, yaw, 0});
    return Faced(make.Quilted(outline, grains), 0.08f, 0.54f, husk);
}

Mesh PeaPod(const Modeller& make)
{
    const Outline outline = {{0, -0.72f},   {0.13f, -0.58f}, {0.26f, -0.3f}, {0.29f, 0.0f},
                             {0.26f, 0.3f}, {0.13f, 0.58f},  {0, 0.7f}};
    const Mesh shell =
        mesh::Lathe(make.Rows(outline), make.Pick(5, 6, 10, 24), make.Pick(1, 2, 4)).Scaled({1.0f, 1.0f, 0.7f});
    const Mesh pod = shell.Painted(Rgb(0x3FAE47)) + make.Stem(0.04f, 0.18f, palette::forest).Moved({0, 0.64f, 0});
    // The pod is bent while it still stands upright, then laid over. Its texture is dropped so
    // that the faces show on the peas alone.
    Mesh whole = pod.Bent(-30.0f).Turned({0, 0, -52}).Untextured();
    for (const Vec3 at : {Vec3{-0.29f, -0.185f, -0.11f}, Vec3{0, 0, -0.16f}, Vec3{0.25f, 0.24f, -0.11f}})
    {
        const float radius = at.x == 0.0f ? 0.22f : 0.18f;
        const Mesh pea = mesh::Sphere(radius, make.Pick(4, 6, 12, 22)).Painted(Rgb(0xA6E856));
        // Each pea gets its face while it is still at the origin, where the decal is centred on
        // it, and is moved into the pod afterwards.
        whole += Faced(pea, 0.0f, 1.7f * radius).Moved(at);
    }
    return whole;
}

Mesh Broccoli(const Modeller& make)
{
    const Outline outline = {{0, -0.52f}, {0.2f, -0.5f}, {0.26f, -0.38f}, {0.255f, -0.15f}, {0.31f, 0.1f}, {0, 0.2f}};
    const Mesh stalk = mesh::Lathe(outline, make.Pick(5, 7, 12, 28), make.Pick(1, 2, 3)).Painted(Rgb(0xB9E870));
    // Each floret is painted before it joins the crown, so each has a dark foot and a light top of
    // its own. The empty colour given to Bead is painted over at once.
    const auto floret = [&](float radius) { return Ripened(make.Bead(radius, {}), Rgb(0x2A9145), Rgb(0x55C44E)); };
    Mesh crown = floret(0.22f).Moved({0, 0.14f, -0.31f}).Ringed(make.Pick(5, 7, 7));
    crown += make.IsLow() ? floret(0.3f).Moved({0, 0.28f, 0})
                          : floret(0.21f).Moved({0, 0.35f, 0.16f}).Ringed(3) + floret(0.15f).Moved({0, 0.46f, 0});
    return Faced(stalk, -0.25f, 0.48f, crown);
}

Mesh Mushroom(const Modeller& make)
{
    const int sides = make.Pick(7, 9, 16, 36), steps = make.Pick(1, 2, 4);
    const Outline stalk = {{0, -0.47f}, {0.22f, -0.45f}, {0.3f, -0.3f}, {0.27f, -0.05f}, {0, 0.15f}};
    const Outline cap = {{0, 0.05f}, {0.38f, -0.02f}, {0.52f, 0.07f}, {0.46f, 0.28f}, {0.26f, 0.44f}, {0, 0.49f}};
    Mesh top = Ripened(mesh::Lathe(cap, sides, steps), Rgb(0xC98A5C), Rgb(0xE3AC7C));
    const Mesh spot = mesh::Ellipsoid({0.07f, 0.06f, 0.02f}, make.Pick(4, 6, 12)).Painted(palette::cream);
    for (int i = 0; i < 5; ++i)
        top += make.Fine(Stuck(spot, cap, i % 2 ? 0.78f : 0.63f, 72.0f * float(i) - 35.0f));
    return Faced(mesh::Lathe(stalk, sides, steps).Painted(Rgb(0xFFF6E3)), -0.22f, 0.5f, top);
}
} // namespace fruit
