/*
 * Builds sky materials, patterns and light sprites by painting small textures from distance
 * functions, where a negative value is inside the shape. Each texture is painted at its first use
 * and kept in a function-local static, so callers share it. AddCloud() likewise gives one shared
 * material to each new sprite.
 */
#include "art/backdrops.hpp"

#include "engine/math/sdf.hpp"

namespace backdrops
{
namespace
{
constexpr Color kFaint = Color{}.WithAlpha(0.13f);

// The point as seen from the nearest of a tile's middle and corners.
Vec2 Staggered(Vec2 p)
{
    // A tile runs from -1 to 1, so sign(p) is the corner of the point's own quadrant. For (0.9,
    // 0.8) that corner is nearer and (-0.1, -0.2) comes back. The quarter shapes at the corners
    // join into a whole one where tiles meet.
    const Vec2 fromCorner = p - glm::sign(p);
    return Length(p) < Length(fromCorner) ? p : fromCorner;
}

void PaintCloud(Brush& brush)
{
    const Vec2 p = brush.p;
    float cloud = sdf::Box(p + Vec2{0.0f, 0.17f}, {0.9f, 0.2f}, 0.2f);
    for (const Vec3 puff : {Vec3{-0.46f, 0.0f, 0.28f}, Vec3{0.0f, 0.12f, 0.4f}, Vec3{0.46f, -0.02f, 0.27f}})
        cloud = sdf::SmoothUnion(cloud, sdf::Circle(p - Vec2(puff), puff.z), 0.03f);
    brush.Fill(cloud, Lerp(Rgb(0xEDE9FF), palette::white, SmoothStep(-0.38f, -0.05f, p.y)));
}
} // namespace

MaterialPtr Sky(SkyColors colors, TexturePtr pattern)
{
    // The gradient travels in fields named for other uses: top in diffuse, bottom in
    // selfShadowColor.
    return Share(Material{.shading = Shading::Sky,
                          .diffuse = colors.top,
                          .selfShadowColor = colors.bottom,
                          .mainTex = std::move(pattern)});
}

const TexturePtr& Dots()
{
    static const TexturePtr tile = PaintTexture(
        128, [](Brush& brush) { brush.Fill(sdf::Circle(Staggered(brush.p), 0.2f), kFaint); }, true);
    return tile;
}

const TexturePtr& Stripes()
{
    // One tile across adds 2 to x + y, a full period of PingPong, so the stripes meet at the
    // edges.
    static const TexturePtr tile = PaintTexture(
        128, [](Brush& brush) { brush.Fill(PingPong(brush.p.x + brush.p.y, 1.0f) - 0.4f, kFaint.WithAlpha(0.08f)); },
        true);
    return tile;
}

const TexturePtr& Sparkles()
{
    static const TexturePtr tile = PaintTexture(
        128, [](Brush& brush) { brush.Fill(sdf::Star(Staggered(brush.p), 4, 0.24f, 0.08f) - 0.03f, kFaint); }, true);
    return tile;
}

const TexturePtr& Sunburst()
{
    static const TexturePtr rays = PaintTexture(256, [](Brush& brush) {
        // Folds the circle into 12 sectors, so that painting one narrow wedge gives all the rays.
        const Vec2 p = sdf::Around(brush.p, 12);
        brush.Fill(std::abs(p.x) - p.y * 0.13f, Color{}.WithAlpha(0.42f * SmoothStep(1.0f, 0.1f, Length(p))));
        brush.Fill(Color{}.WithAlpha(0.4f * SmoothStep(0.55f, 0.0f, Length(p))));
    });
    return rays;
}

const TexturePtr& Glow()
{
    static const TexturePtr light =
        PaintTexture(64, [](Brush& brush) { brush.Fill(Length(brush.p) - 0.5f, {}, 0.46f); });
    return light;
}

SpriteRenderer& AddCloud(SceneObject& parent, Vec3 position, float width)
{
    static const MaterialPtr look =
        Share(Material{.shading = Shading::Unlit, .mainTex = PaintTexture(160, PaintCloud), .ignoresFog = true});
    auto& cloud = parent.AddChild("Cloud", position).Add<SpriteRenderer>(look, Vec2{width});
    cloud.facesCamera = true;
    cloud.order = -20;
    return cloud;
}
} // namespace backdrops
