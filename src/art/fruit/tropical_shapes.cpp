/*
 * Models five fruits whose looks depend on ridges, a cut face or leafy scales. Several are spun
 * around y and coloured while still upright, since their paint reads height, radius or yaw from
 * the vertex position, and are bent or tipped toward the viewer only afterwards. Changing that
 * order would put the colours in the wrong places. Faced comes last, once the body has its final
 * pose.
 */
#include "art/fruit/shapes.hpp"

namespace fruit
{
Mesh Banana(const Modeller& make)
{
    const Outline outline = {{0, -0.72f},     {0.05f, -0.71f}, {0.075f, -0.64f}, {0.19f, -0.46f},
                             {0.25f, -0.16f}, {0.25f, 0.16f},  {0.19f, 0.45f},   {0.075f, 0.64f},
                             {0.06f, 0.77f},  {0.065f, 0.82f}, {0, 0.83f}};
    // A negative depth turns the lobes around: a groove lies at the face and the six ridges at 30,
    // 90, 150 degrees and so on.
    const Mesh ridged = Lobed(mesh::Lathe(outline, make.Pick(6, 12, 24), make.Pick(1, 2, 4)), 6, -0.03f);
    const Mesh ripe = ridged.Painted([](const Vertex& vertex) {
        // Follows the same ridges: at yaw 0 the value is -1, in a groove, and at 30 degrees it is
        // 1, on a crest.
        const float y = vertex.position.y, ridge = -std::cos(6.0f * YawOf(vertex.position) * kDegToRad);
        const Color peel = Lerp(Rgb(0xFFE352), Rgb(0xFFC93A), SmoothStep(0.0f, 1.0f, ridge));
        const Color neck = Lerp(peel, palette::lime, SmoothStep(0.48f, 0.72f, y));
        return y < -0.66f || y > 0.78f ? palette::brown : neck;
    });
    return Faced(ripe.Bent(-82.0f).Turned({0, 0, -68}), 0.05f, 0.52f);
}

Mesh Pineapple(const Modeller& make)
{
    const Outline outline = {{0, -0.46f}, {0.27f, -0.42f}, {0.41f, -0.18f}, {0.41f, 0.12f}, {0.28f, 0.37f}, {0, 0.43f}};
    const Quilt skin{make.Pick(6, 10, 11), make.Pick(6, 11, 13), true, 0.03f, Rgb(0xFFD03E), Rgb(0xE88A1E)};
    const auto tier = [&](int count, float length, float lean) {
        const Mesh leaf = make.Leaf(length, 0.19f, 42.0f, palette::forest, Rgb(0x6FD655));
        return leaf.Turned({-lean, 0, 0}).Moved({0, 0.34f, -0.04f}).Ringed(count);
    };
    // Six leaves stand 60 degrees apart, so the turn of 30 shifts the outer tier by half a step.
    // It is the only tier that low detail leaves out.
    const Mesh crown = make.Fine(tier(6, 0.42f, 30.0f).Turned({0, 30, 0})) + tier(4, 0.54f, 4.0f) +
                       make.Leaf(0.6f, 0.18f, 0.0f, palette::forest).Moved({0, 0.36f, 0});
    return Faced(make.Quilted(outline, skin), -0.02f, 0.66f, crown);
}

// Cut open toward the viewer: it is the green that names it.
Mesh Kiwi(const Modeller& make)
{
    const Outline outline = {{0, -0.52f},    {0.24f, -0.45f}, {0.43f, -0.24f}, {0.5f, 0.04f},   {0.49f, 0.18f},
                             {0.455f, 0.2f}, {0.45f, 0.2f},   {0.34f, 0.215f}, {0.22f, 0.225f}, {0, 0.23f}};
    Outline shape = outline;
    if (make.IsTiny())
        shape.erase(shape.begin() + 1); // the far side of a tiny one is hardly seen
    const Mesh half = mesh::Lathe(shape, make.Pick(8, 10, 22, 44)).Painted([](const Vertex& vertex) {
        const float radius = Length(Vec2{vertex.position.x, vertex.position.z});
        // The limit of 0.452 falls between the outline's neighbouring points at 0.455 and 0.45, so
        // skin changes to green within that narrow rim.
        if (vertex.position.y < 0.19f || radius > 0.452f)
            return Rgb(0xA8784A);
        return radius > 0.4f ? Rgb(0x6CC93A) : radius > 0.3f ? Rgb(0x9BE048) : Rgb(0xF3FAC0);
    });
    // Seeds are laid on the cut while it still faces up, then take the same turn as the half
    // below, which keeps them on its surface.
    const Mesh seeds = Seed(0.075f, palette::ink).Turned({90, 0, 0}).Moved({0, 0.22f, 0.345f}).Ringed(14);
    return Faced(half.Turned({-90, 0, 0}), 0.01f, 0.52f, make.Fine(seeds).Turned({-90, 0, 0}));
}

// Its five ridges run away from the viewer, who sees a star.
Mesh Carambola(const Modeller& make)
{
    const Outline outline = {{0, -0.36f},    {0.2f, -0.31f}, {0.36f, -0.16f}, {0.41f, 0.02f},
                             {0.36f, 0.17f}, {0.2f, 0.27f},  {0, 0.3f}};
    // Gives 1 on a ridge and 0 in a valley: yaw 0 and 72 give 1, while 36 and 180 give 0.
    const auto ridgeAt = [](Vec3 p) { return 1.0f - PingPong(std::abs(YawOf(p)) / 36.0f, 1.0f); };
    const auto radiusAt = [](Vec3 p) { return Length(Vec2{p.x, p.z}); };
    // The side counts are multiples of ten, so a vertex falls on every ridge and in every valley,
    // even with the fewest sides.
    const Mesh star = mesh::Lathe(outline, make.Pick(10, 30, 60), make.Pick(1, 2, 3)).Deformed([&](Vec3 p) {
        const float ridge = Lerp(ridgeAt(p), SmoothStep(0.0f, 1.0f, ridgeAt(p)), 0.6f);
        // Far from the axis the factor runs from 0.78 in a valley to 1.4 on a ridge. Within 0.05
        // of the axis it stays 1, so the poles keep their shape.
        const float swell = 1.0f + (0.62f * ridge - 0.22f) * SmoothStep(0.05f, 0.4f, radiusAt(p));
        return p * Vec3{swell, 1.0f, swell};
    });
    const Mesh ripe = star.Painted([&](const Vertex& vertex) {
        return Lerp(Rgb(0xFFE04D), Rgb(0xA8DB3E), SmoothStep(0.4f, 0.6f, radiusAt(vertex.position)));
    });
    // The half turn about y comes first, so that after tipping one point of the star is at the top
    // instead of the bottom.
    return Faced(ripe.Turned({0, 180, 0}).Turned({-90, 0, 0}), 0.0f, 0.56f);
}

Mesh Dragonfruit(const Modeller& make)
{
    const Outline outline = {{0, -0.5f},     {0.23f, -0.44f}, {0.39f, -0.23f}, {0.43f, 0.02f},
                             {0.35f, 0.28f}, {0.17f, 0.46f},  {0, 0.51f}};
    const Mesh leaf = make.Leaf(0.36f, 0.24f, 14.0f, Rgb(0xFF4F9E), Rgb(0x9BF04A));
    const Mesh scale = leaf.Scaled({1.0f, 1.0f, 2.2f}).Turned({-6, 0, 0}).Moved({0, -0.04f, 0.04f});
    Mesh scales;
    for (const float yaw : {75.0f, 180.0f, 285.0f})
        scales += Stuck(scale, outline, 0.3f, yaw) + make.Fine(Stuck(scale, outline, 0.52f, 0.85f * yaw + 27.0f));
    // The upper scales lean further out the higher they sit, and the last ring is shifted by 60
    // degrees into the gaps of the one below.
    for (const float yaw : {0.0f, 120.0f, 240.0f})
        scales += Stuck(scale.Turned({-14, 0, 0}), outline, 0.7f, yaw) +
                  make.Fine(Stuck(scale.Turned({-42, 0, 0}), outline, 0.88f, yaw + 60.0f));
    return Faced(Ripened(make.Body(outline), Rgb(0xF53D90), Rgb(0xFF62AB)), 0.0f, 0.64f, scales);
}
} // namespace fruit
