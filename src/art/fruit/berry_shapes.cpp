/*
 * Builds four berry meshes from lathed outlines, rings of beads and drooping leaves. The Modeller
 * passed in sets how fine the parts are. Each berry ends in Faced, which puts the face on the main
 * body and joins the remaining parts to it without one. The front, where the face goes, is -z.
 */
#include "art/fruit/shapes.hpp"

namespace fruit
{
namespace
{
// A star of leaves that droop over the top of a berry.
Mesh Calyx(const Modeller& make, float height, float length)
{
    const Mesh leaf = make.Leaf(length, 0.5f * length, 62.0f).Turned({-48, 0, 0});
    return (leaf.Ringed(make.Pick(4, 6, 6)) + make.Stem(0.04f, 0.24f, palette::greenShade)).Moved({0, height, 0});
}

// The bead moves out to the front first, so that Ringed carries it round the upright axis at that
// radius. Yaw then turns the whole ring: half a step, such as 22.5 degrees for 8 beads, brings a
// gap to the front.
Mesh RingOf(const Mesh& bead, int count, float radius, float height, float yaw)
{
    return bead.Moved({0, height, -radius}).Ringed(count).Turned({0, yaw, 0});
}
} // namespace

Mesh Blueberry(const Modeller& make)
{
    const Mesh body = make.Body({{0, -0.43f},
                                 {0.22f, -0.4f},
                                 {0.41f, -0.27f},
                                 {0.5f, -0.04f},
                                 {0.46f, 0.19f},
                                 {0.32f, 0.35f},
                                 {0.15f, 0.41f},
                                 {0, 0.37f}});
    const Mesh sepal = make.Leaf(0.2f, 0.17f, 40.0f, Rgb(0x3C37A8), Rgb(0x5A5CE0)).Turned({-15, 0, 0});
    return Faced(Ripened(body, Rgb(0x6470F7), Rgb(0x8497FF)), 0.03f, 0.76f, RingOf(sepal, 5, 0.09f, 0.35f, 0.0f));
}

Mesh Raspberry(const Modeller& make)
{
    const Color light = Rgb(0xFF6B97), dark = Rgb(0xD92E68);
    const Outline core = {{0, -0.48f}, {0.24f, -0.38f}, {0.4f, -0.1f}, {0.43f, 0.16f}, {0.3f, 0.36f}, {0, 0.4f}};
    if (make.IsLow())
        return Faced(make.Quilted(core, {7, 6, true, 0.07f, light, dark}), 0.0f, 0.68f, Calyx(make, 0.38f, 0.36f));

    const Mesh drupelet = mesh::Sphere(0.165f, make.Pick(5, 6, 12));
    // The core shrinks a little so that the 26 drupelets stand out from it. Painting waits until
    // they are joined, so that one gradient runs over the whole berry.
    const Mesh body = mesh::Lathe(core, 8).Scaled(0.92f) + RingOf(drupelet, 7, 0.26f, 0.25f, 0.0f) +
                      RingOf(drupelet, 8, 0.31f, 0.03f, 22.5f) + RingOf(drupelet, 7, 0.25f, -0.18f, 0.0f) +
                      RingOf(drupelet, 4, 0.12f, -0.36f, 45.0f);
    return Faced(Ripened(body, Rgb(0xF5487F), light), -0.01f, 0.64f, Calyx(make, 0.39f, 0.36f));
}

Mesh Strawberry(const Modeller& make)
{
    const Outline outline = {{0, -0.54f},    {0.14f, -0.48f}, {0.31f, -0.27f}, {0.44f, 0.0f},
                             {0.46f, 0.22f}, {0.32f, 0.38f},  {0, 0.39f}};
    Mesh seeds;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 7; ++column)
        {
            const float yaw = (float(column) + 0.5f * float(row % 2)) * 360.0f / 7.0f;
            // DeltaAngle wraps 334 degrees to -26. Row 1 thus loses its seeds at 26 and -26
            // degrees and row 2 the one at 0, while its seeds at 51 and -51 stay.
            const bool isOnFace = (row == 1 || row == 2) && std::abs(DeltaAngle(0.0f, yaw)) < 45.0f;
            if (!isOnFace)
                seeds += Stuck(Seed(0.09f, Rgb(0xFFE98A)), outline, 0.2f + 0.15f * float(row), yaw);
        }
    return Faced(Ripened(make.Body(outline), Rgb(0xF5304A), Rgb(0xFF5358)), 0.0f, 0.64f,
                 Calyx(make, 0.37f, 0.46f) + make.Fine(seeds));
}

Mesh Grapes(const Modeller& make)
{
    const Color skin = Rgb(0x9F58E3);
    const Mesh grape = make.Bead(0.19f, skin);
    // Half a turn sends the odd grape of a ring to the back. Of 5 grapes, the front two then stand
    // 36 degrees to either side, with the large one between them.
    Mesh bunch = RingOf(grape, 5, 0.31f, 0.24f, 180.0f) + RingOf(grape, 3, 0.25f, -0.07f, 180.0f);
    bunch += make.Fine(RingOf(grape, 3, 0.14f, -0.3f, 180.0f)) + grape.Moved({0, make.IsLow() ? -0.33f : -0.52f, 0});
    bunch += make.Stem(0.04f, 0.42f).Moved({0, 0.22f, 0});
    bunch += make.Leaf(0.44f, 0.3f, -20.0f).Turned({0, 0, 62}).Moved({0.02f, 0.45f, 0});

    // The face needs one grape larger than the rest.
    const Mesh front = mesh::Sphere(0.28f, make.Pick(5, 8, 14, 24)).Moved({0, 0.03f, -0.27f});
    return Faced(front.Painted(Rgb(0xB675F2)), 0.04f, 0.48f, bunch);
}
} // namespace fruit
