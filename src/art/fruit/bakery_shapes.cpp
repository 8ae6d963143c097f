/*
 * Models four baked foods from simple solids. Most parts are outlines of radius and height turned
 * about the y axis, then coloured, bent or decorated, and added together. Each food ends in Faced,
 * which takes the main body first and the remaining parts last. The Modeller chooses the number of
 * sides through Pick, and at the tiny level some outlines lose points too.
 */
#include "art/fruit/shapes.hpp"

namespace fruit
{
namespace
{
constexpr Color kCrust = Rgb(0xEB9438);
constexpr Color kGolden = Rgb(0xFFC563);
constexpr Color kIcing = Rgb(0xFF9CC2);
constexpr Color kWhipped = Rgb(0xFFFAF0);

Mesh Cherry(const Modeller& make, float height)
{
    const Mesh stalk = make.Fine(make.Stem(0.014f, 0.18f, palette::greenShade));
    return (make.Bead(0.1f, Rgb(0xF2304A)) + stalk).Moved({0, height, 0});
}

// A round layer with a plump edge; a tiny one is only its edge, running to a point in the middle.
Mesh Layer(const Modeller& make, int sides, float radius, float bottom, float top, Color color)
{
    // The flat faces stop short of the rim by 0.35 of the thickness. The burger's patty, 0.52 wide
    // and 0.16 thick, has its inset at 0.464. The radius must exceed that share of the thickness,
    // or the inset turns negative.
    const float inset = radius - 0.35f * (top - bottom), middle = (bottom + top) / 2.0f;
    const Outline outline = make.IsTiny()
                                ? Outline{{0, bottom}, {radius, middle}, {0, top}}
                                : Outline{{0, bottom}, {inset, bottom}, {radius, middle}, {inset, top}, {0, top}};
    return mesh::Lathe(outline, sides).Painted(color);
}

// Makes the rim of a layer rise and fall, where it is below a height.
Mesh Frilled(const Mesh& layer, int waves, float depth, float below)
{
    return layer.Deformed([=](Vec3 p) {
        // The bend fades in between 0.2 and 0.45 from the axis, and fades out over the last 0.1
        // under `below`. The cake's glaze, with 0.23, waves fully up to 0.13 and keeps its top
        // flat; a value of 1 lets a whole burger layer wave. The count of waves is whole, so the
        // rim meets itself after a full turn.
        const float reach = SmoothStep(0.2f, 0.45f, Length(Vec2{p.x, p.z})) * SmoothStep(below, below - 0.1f, p.y);
        return p + kUp * (depth * reach * std::cos(YawOf(p) * kDegToRad * float(waves)));
    });
}
} // namespace

Mesh Croissant(const Modeller& make)
{
    // The colour follows the normal along the roll's own axis, golden round the belly and darker
    // toward the ends, so it must be painted before the roll is turned.
    const auto baked = [](const Mesh& roll) {
        return roll.Painted([](const Vertex& vertex) {
            return Lerp(kGolden, kCrust, SmoothStep(0.2f, 0.95f, std::abs(vertex.normal.y)));
        });
    };
    const auto roll = [&](float radius, float length) {
        return baked(make.Ball({radius, length, radius}, make.Pick(5, 9, 20)));
    };
    // The three rolls shrink as they go outward and down, and their turns of 64, 40 and 8 degrees
    // bend the horn from nearly level to nearly upright. Only one horn is built here, and Paired
    // makes the two.
    const Mesh horn = roll(0.25f, 0.18f).Turned({0, 0, 64}).Moved({0.26f, -0.05f, 0}) +
                      roll(0.18f, 0.15f).Turned({0, 0, 40}).Moved({0.42f, -0.17f, -0.03f}) +
                      roll(0.105f, 0.16f).Turned({0, 0, 8}).Moved({0.49f, -0.32f, -0.06f});
    const Mesh middle = baked(mesh::Ellipsoid({0.32f, 0.28f, 0.32f}, make.Pick(6, 8, 14, 28)));
    return Faced(middle.Turned({0, 0, 90}), 0.04f, 0.52f, horn.Paired());
}

Mesh Cupcake(const Modeller& make)
{
    const int sides = make.Pick(8, 10, 24, 48);
    const Outline paper = {{0, -0.5f}, {0.27f, -0.5f}, {0.3f, -0.47f}, {0.41f, -0.02f}, {0, -0.02f}};
    const Outline plain = {paper[0], paper[2], paper[3], paper[4]}; // the bevel is too small for a tiny one
    const Mesh cup = Patched(mesh::Lathe(make.IsTiny() ? plain : paper, sides), [&](const Vertex& middle) {
        // Stripes alternate by the parity of the band that a face's middle falls in. The counts
        // are all even, so the colours also alternate across the seam; at 48 sides each of the 24
        // bands is two sides wide.
        return FloorToInt(middle.uv.x * float(make.Pick(8, 10, 24, 24))) % 2 ? Rgb(0x7FDDF0) : Rgb(0xAEF0FA);
    });
    const Outline swirl = {{0, -0.06f},    {0.4f, -0.05f}, {0.47f, 0.06f}, {0.35f, 0.16f},
                           {0.35f, 0.25f}, {0.22f, 0.33f}, {0.19f, 0.41f}, {0, 0.47f}};
    const Mesh icing = mesh::Lathe(swirl, make.Pick(6, 8, 14, 32), make.Pick(1, 2, 4));
    // The cherry is added after the icing is coloured, so it keeps its red.
    Mesh top = Ripened(icing, Rgb(0xFF8AB8), Rgb(0xFFC2DA)) + Cherry(make, 0.52f);
    constexpr Color kSprinkles[] = {kWhipped, palette::yellow, palette::teal};
    for (int i = 0; i < 12; ++i)
    {
        const Mesh sprinkle = Seed(0.085f, kSprinkles[i % 3]).Turned({0, 0, 55.0f * float(i)});
        // The sprinkles are placed on the same outline that shapes the icing, so they follow it if
        // it changes. Twelve steps of 30 degrees close the circle, alternating between two
        // heights.
        top += make.Fine(Stuck(sprinkle, swirl, i % 2 ? 0.5f : 0.66f, 30.0f * float(i)));
    }
    return Faced(cup, -0.25f, 0.54f, top);
}

Mesh Cake(const Modeller& make)
{
    const int sides = make.Pick(8, 10, 16, 36);
    const Outline sponge = {{0, -0.36f}, {0.44f, -0.36f}, {0.47f, -0.32f}, {0.47f, 0.2f}, {0, 0.2f}};
    const Outline plain = {sponge[0], sponge[2], sponge[3], sponge[4]};
    const Outline glaze = {{0, 0.1f}, {0.47f, 0.09f}, {0.505f, 0.13f}, {0.5f, 0.24f}, {0.43f, 0.3f}, {0, 0.31f}};
    // The wave has 8 periods, so 32 and 64 sides give each one 4 and 8 points; fewer would flatten
    // it.
    Mesh trimmings = Frilled(mesh::Lathe(glaze, make.Pick(8, 10, 32, 64)), 8, 0.035f, 0.23f).Painted(kIcing);
    trimmings += make.Fine(Layer(make, sides, 0.51f, -0.39f, -0.28f, palette::brown)) + Cherry(make, 0.39f);
    const Mesh dollop =
        mesh::Lathe({{0, 0}, {0.085f, 0.035f}, {0.05f, 0.1f}, {0, 0.15f}}, make.Pick(4, 6, 10), make.Pick(1, 1, 2));
    // The dollops start at 0.28, slightly under the glaze's top of about 0.3 there, which hides
    // their undersides.
    trimmings += make.Fine(dollop.Painted(kWhipped).Moved({0.32f, 0.28f, 0}).Ringed(6));
    return Faced(mesh::Lathe(make.IsTiny() ? plain : sponge, sides).Painted(Rgb(0xFFE6A8)), -0.09f, 0.58f, trimmings);
}

Mesh Burger(const Modeller& make)
{
    const int sides = make.Pick(6, 8, 14, 32);
    const Outline dome = {{0, 0.02f}, {0.42f, 0.02f}, {0.5f, 0.12f}, {0.43f, 0.33f}, {0.24f, 0.46f}, {0, 0.5f}};
    // The layers overlap a little in height, the bun's bottom ending at -0.24 and the patty
    // starting at -0.26, so that no gap shows from the side.
    Mesh rest = Layer(make, sides, 0.49f, -0.42f, -0.24f, Rgb(0xF7AE4F)) +
                Layer(make, sides, 0.52f, -0.26f, -0.1f, Rgb(0x8A5034));
    const Mesh cheese = Layer(make, make.Pick(4, 8, 8), 0.5f, -0.11f, -0.07f, palette::yellow);
    // The negative depth makes the rim sink by 0.04 at each quarter turn and rise between, so the
    // slice droops over the patty.
    rest += make.Fine(Frilled(Lobed(cheese, 4, 0.14f), 4, -0.04f, 1.0f).Moved({0, -0.02f, 0}));
    rest += make.Fine(Layer(make, sides, 0.49f, -0.09f, -0.01f, palette::red));
    // The larger counts, 18 and 54, are multiples of the 9 waves, so every frill gets the same
    // number of points.
    rest += Frilled(Layer(make, make.Pick(6, 8, 18, 54), 0.55f, -0.03f, 0.03f, palette::green), 9, 0.022f, 1.0f);
    for (int i = 0; i < 9; ++i)
    {
        const Mesh sesame = Seed(0.07f, palette::cream).Turned({0, 0, 70.0f * float(i)});
        rest += make.Fine(Stuck(sesame, dome, i % 2 ? 0.87f : 0.77f, 40.0f * float(i) + 20.0f));
    }
    // The dome has at least 8 sides, even where the other layers make do with 6.
    const Mesh bun = mesh::Lathe(dome, std::max(sides, 8), make.Pick(1, 2, 4));
    return Faced(Ripened(bun, kGolden, Rgb(0xF5A040)), 0.22f, 0.56f, rest);
}
} // namespace fruit
