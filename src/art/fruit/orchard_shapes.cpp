/*
 * Models five tree fruits as coloured meshes, each built around the origin with its face toward
 * -z. Four of them start from an outline of radii and heights that the modeller turns into a body,
 * which is tinted from bottom to top and handed to Faced with its trimmings. The avocado is
 * instead swept from a mirrored edge curve through a list of rings. The modeller carries the level
 * of detail, so small parts and mesh points may drop out while the proportions stay.
 */
#include "art/fruit/shapes.hpp"

#include <span>

namespace fruit
{
namespace
{
// The orange uses this for its body and for placing its pores, so a change here moves both
// together.
const Outline kRound = {{0, -0.47f},    {0.2f, -0.435f}, {0.37f, -0.32f}, {0.48f, -0.12f},
                        {0.485f, 0.1f}, {0.39f, 0.3f},   {0.21f, 0.425f}, {0, 0.45f}};

Mesh StemAndLeaf(const Modeller& make, float height)
{
    // The leaf is lifted 0.12 up the stem before the pair moves to its height, so the two stay
    // joined wherever they are planted.
    const Mesh leaf = make.Leaf(0.42f, 0.24f, -25.0f).Turned({0, 0, -58}).Moved({0.02f, 0.12f, 0});
    return (make.Stem(0.036f, 0.27f).Turned({0, 0, 18}) + leaf).Moved({0, height, 0});
}
} // namespace

Mesh Apple(const Modeller& make)
{
    const Mesh body = make.Body({{0, -0.39f},
                                 {0.17f, -0.45f},
                                 {0.34f, -0.35f},
                                 {0.47f, -0.12f},
                                 {0.51f, 0.12f},
                                 {0.43f, 0.34f},
                                 {0.27f, 0.43f},
                                 {0.11f, 0.39f},
                                 {0, 0.31f}});
    // The stem's foot is at 0.31, the height of the outline's last point: the floor of a hollow
    // whose rim is at 0.43.
    return Faced(Ripened(body, Rgb(0xF7434C), Rgb(0xFF6652)), 0.06f, 0.78f, StemAndLeaf(make, 0.31f));
}

Mesh Pear(const Modeller& make)
{
    const Mesh body = make.Body({{0, -0.47f},
                                 {0.24f, -0.47f},
                                 {0.42f, -0.32f},
                                 {0.46f, -0.1f},
                                 {0.37f, 0.12f},
                                 {0.26f, 0.3f},
                                 {0.21f, 0.47f},
                                 {0.12f, 0.58f},
                                 {0, 0.6f}});
    return Faced(Ripened(body, Rgb(0xE6E552), Rgb(0xA5DB45)), -0.06f, 0.68f, StemAndLeaf(make, 0.53f));
}

Mesh Orange(const Modeller& make)
{
    const Mesh leaf = make.Leaf(0.42f, 0.24f, -20.0f, palette::forest, palette::green);
    Mesh trimmings = make.Stem(0.045f, 0.1f, palette::forest) + leaf.Turned({0, 0, -62}).Moved({0, 0.03f, 0});
    trimmings += make.Fine(leaf.Scaled(0.7f).Turned({0, 0, 60}).Moved({0, 0.03f, 0}));
    // The pores must be added after this move. Stuck already places them on the body, so moving
    // them too would leave them 0.43 too high.
    trimmings = trimmings.Moved({0, 0.43f, 0});

    const Mesh pore = Seed(0.035f, Rgb(0xF07F1A));
    for (const float yaw : {38.0f, 140.0f, 250.0f})
        trimmings += make.Fine(Stuck(pore, kRound, 0.68f, yaw) + Stuck(pore, kRound, 0.64f, yaw + 11.0f) +
                               Stuck(pore, kRound, 0.71f, yaw + 14.0f));
    return Faced(Ripened(make.Body(kRound), Rgb(0xFF9122), Rgb(0xFFAC35)), 0.05f, 0.76f, trimmings);
}

Mesh Pomegranate(const Modeller& make)
{
    const Mesh body = make.Body({{0, -0.45f},
                                 {0.22f, -0.42f},
                                 {0.41f, -0.28f},
                                 {0.5f, -0.04f},
                                 {0.45f, 0.2f},
                                 {0.29f, 0.37f},
                                 {0.13f, 0.45f},
                                 {0.1f, 0.53f},
                                 {0, 0.52f}});
    const Mesh point = make.Leaf(0.27f, 0.16f, 45.0f, Rgb(0xE83A5C), Rgb(0xFF8A70)).Moved({0, 0.42f, -0.085f});
    // The base of each point, at height 0.42, is below the body's top at 0.53, which hides where
    // the crown begins.
    return Faced(Ripened(body, Rgb(0xD42A55), Rgb(0xF2486A)), 0.03f, 0.76f, point.Ringed(5));
}

// A half, since a whole one could be any dark pear.
Mesh Avocado(const Modeller& make)
{
    const Spline edge({{0, -0.56f, 0},
                       {0.26f, -0.5f, 0},
                       {0.43f, -0.3f, 0},
                       {0.45f, -0.05f, 0},
                       {0.36f, 0.22f, 0},
                       {0.27f, 0.45f, 0},
                       {0.15f, 0.58f, 0},
                       {0, 0.62f, 0}});

    // One cross-section of the half: the edge curve scaled about the origin, set at a depth, in
    // one colour. A scale of 0 closes the surface at either end.
    struct Ring
    {
        float scale, z;
        Color color;
    };

    const Color skin = Rgb(0x2F8A42), flesh = Rgb(0xEDF5A0);
    const Ring fine[] = {
        {0, 0.42f, skin},      {0.45f, 0.37f, skin},  {0.82f, 0.22f, skin},           {1, 0, skin},
        {0.99f, -0.12f, skin}, {0.91f, -0.16f, skin}, {0.9f, -0.162f, Rgb(0x9FDB4E)}, {0.68f, -0.18f, flesh},
        {0, -0.19f, flesh}};
    // Drops two skin rings but keeps the close pair at 0.91 and 0.9, which holds the border
    // between skin and flesh sharp.
    const Ring coarse[] = {fine[0], fine[2], fine[3], fine[5], fine[6], fine[7], fine[8]};
    const std::span<const Ring> rings = make.IsTiny() ? std::span<const Ring>(coarse) : fine;
    const int last = int(rings.size()) - 1;
    // Row 3 of 8 gives v = 0.375 and picks ring 3. Rounding keeps a product just under a whole
    // number from picking the ring before.
    const auto ringAt = [&](float v) { return rings[std::size_t(RoundToInt(v * float(last)))]; };
    const Mesh half = mesh::Surface(make.Pick(8, 12, 26, 56), last, [&](float u, float v) {
        // The curve covers one side only, so u runs up it and back down: 0.25 and 0.75 both read
        // its middle, and the second has x negated.
        const Vec3 point = edge.At(1.0f - std::abs(2.0f * u - 1.0f)) * ringAt(v).scale;
        return Vec3{u < 0.5f ? point.x : -point.x, point.y, ringAt(v).z};
    });
    const Mesh stone = mesh::Ellipsoid({0.2f, 0.21f, 0.17f}, make.Pick(5, 6, 14, 24)).Moved({0, -0.21f, -0.17f});
    return Faced(half.Painted([&](const Vertex& vertex) { return ringAt(vertex.uv.y).color; }), 0.2f, 0.52f,
                 stone.Painted(Rgb(0xB5713F)));
}
} // namespace fruit
