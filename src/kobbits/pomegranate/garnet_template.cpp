#include "art/effects/effects.hpp"
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "kobbits/pomegranate/garnet.hpp"
#include "kobbits/pomegranate/garnet_grain.hpp"
#include "level/color_scheme.hpp"

namespace
{
constexpr Vec3 kCenter{0.0f, 1.15f, 0.0f};
constexpr int kSeeds = 144;
constexpr float kSeedRadius = 0.25f;
constexpr float kSeedOrbit = 1.38f;
constexpr float kRindRadius = 1.74f;
constexpr int kLeaves = 4;
constexpr int kSegments = 3;

// One quarter of the rind, facing -z. It peels from the top: each row above the peel line turns further outward.
Mesh RindSheet(float radius, float peeled)
{
    constexpr int kRows = 14;
    constexpr float kStep = kPi * 0.95f / kRows;
    Vec3 spine = -kUp * radius;
    std::vector<std::pair<Vec3, Quat>> rows;
    float curl = 0.0f;
    for (int row = 0; row <= kRows; ++row)
    {
        const auto onBall = [radius](int i) {
            return Vec3{0.0f, -std::cos(kStep * float(i)), -std::sin(kStep * float(i))} * radius;
        };
        curl += 21.0f * SmoothStep(0.0f, 0.2f, float(row) / kRows - (1.0f - 0.95f * peeled)) *
                std::min(1.0f, 0.6f + peeled);
        rows.emplace_back(spine, Euler(-curl, 0.0f, 0.0f));
        spine += rows.back().second * (onBall(row + 1) - onBall(row));
    }
    return mesh::Surface(6, kRows, [&](float u, float v) {
        const int row = RoundToInt(v * kRows);
        const float ring = radius * std::sin(kStep * float(row)), around = (u - 0.5f) * kTau / kLeaves * 1.01f;
        return rows[row].first + rows[row].second * Vec3{std::sin(around), 0.0f, 1.0f - std::cos(around)} * ring;
    });
}

// Red outside and cream inside, with a point of the crown at its tip.
Mesh RindModel(float peeled, bool hasFace)
{
    const Mesh outside = RindSheet(kRindRadius, peeled);
    const Vertex& tip = outside.vertices[outside.vertices.size() - 4];
    const Mesh point = mesh::Lathe({{0.26f, -0.1f}, {0.2f, 0.25f}, {0, 0.62f}}, 8)
                           .Turned({-14, 0, 0})
                           .Transformed(Compose(tip.position, FromToRotation(kUp, tip.normal)));
    Mesh rind = (outside + point.Untextured()).Painted(SharedMaterial(KobbitMaterial::pomegranateSkin)->diffuse);
    for (Vertex& vertex : rind.vertices)
        vertex.uv = (vertex.uv - Vec2{0.5f, 0.52f}) * Vec2{1.25f, 2.4f} + 0.5f;
    return (hasFace ? rind : rind.Untextured()) +
           RindSheet(kRindRadius - 0.07f, peeled).Painted(palette::cream).Untextured().Flipped();
}

GarnetLeaf& AddLeaf(SceneObject& parent, SceneObject& nod, int index)
{
    const float yaw = 360.0f / kLeaves * float(index);
    auto& leaf = nod.Add<GarnetLeaf>(); // where it outlives its panel, and so can level the fruit again
    leaf.leafRotation = yaw;
    leaf.animationStateName = "open leaf";
    leaf.center = nod;
    MeshRenderer& panel = AddMesh(parent, "Panel", Share(RindModel(0.0f, false)), FaceMaterial(Mood::Smile));
    panel.Object().SetLocalEuler({0.0f, -yaw, 0.0f});
    leaf.animator = panel.Object().Add<Animator>();
    leaf.animator->AddState({.name = leaf.animationStateName,
                             .clip = [&panel, index](float t) { panel.mesh = Share(RindModel(t, index == 0)); },
                             .speed = 0.0f});
    return leaf;
}

Grain& BuildSeed(SceneObject& root)
{
    static const MeshPtr model =
        Share(mesh::Ellipsoid({kSeedRadius, kSeedRadius, kSeedRadius * 1.05f}, 10).WithDecal({}, kSeedRadius * 1.6f));
    auto& seed = root.Add<GarnetGrain>();
    DressGrain(seed, model, kSeedRadius, palette::crimson);
    seed.copyTemplate = BuildSeed;
    return seed;
}

Template<SelfDestroyParticleSystem> Burst(effects::Effect effect, Color color, float scale)
{
    return [=](SceneObject& root) -> SelfDestroyParticleSystem& {
        effect(root, color, scale);
        effects::WaitForPlay(root);
        auto& burst = root.Add<SelfDestroyParticleSystem>();
        burst._particles = root.GetAllInChildren<ParticleSystem>();
        return burst;
    };
}

GarnetBadGrainSegment& AddSegment(SceneObject& center, int index)
{
    auto& segment = center.AddChild("Segment").Add<GarnetBadGrainSegment>();
    segment.rotation = 360.0f / kSegments * float(index);
    segment.Object().SetLocalEuler({0.0f, 90.0f - segment.rotation, 0.0f});
    const Vec3 facing = Euler(0.0f, -segment.rotation, 0.0f) * -kForward;
    for (const Vec3 outward : SpreadOverBall(kSeeds, -1.0f))
        if (const float turn = SignedAngle(facing, outward * Vec3{1, 0, 1}, kUp);
            turn >= -180.0f / kSegments && turn < 180.0f / kSegments)
            Instantiate(BuildSeed, center.ToWorld(outward * kSeedOrbit), LookRotation(-outward), &segment.Object());
    segment.FindAllGrains();

    segment._center = center;
    segment._jumpEffect = Burst(effects::JuiceSplash, palette::crimson, 0.55f);
    segment.normalGrainMaterial = SharedMaterial(KobbitMaterial::pomegranateSeed);
    segment.badGrainInactiveMaterial = SharedMaterial(KobbitMaterial::pomegranateInactive);
    for (int group = 0; group < 6; ++group)
        segment._badGrainsMaterial.push_back(
            SharedMaterial(KobbitMaterial(int(KobbitMaterial::pomegranateBad01) + group)));
    return segment;
}

// A level without a bad-seed stage never colours its seeds.
class SeedColors : public Component
{
    void OnStart() override
    {
        for (const Ref<Grain>& seed : Object().GetAllInChildren<Grain>())
            if (!seed->isBadGrain)
                seed->SetMaterial(*SharedMaterial(KobbitMaterial::pomegranateSeed));
    }
};
} // namespace

BaseFruit& BuildGarnet(SceneObject& root)
{
    static const MeshPtr pith = Share(mesh::Sphere(kSeedOrbit - 0.03f, 20).Painted(palette::peach));
    root.SetName("Pomegranate");
    root.Add<SeedColors>();
    // Each leaf tilts a holder of its own. They are nested, so that the whole fruit nods with whichever is pulled.
    std::vector<SceneObject*> nods{&root.AddChild("Nod", kCenter)};
    while (nods.size() < kLeaves)
        nods.push_back(&nods.back()->AddChild("Nod"));
    SceneObject& center = AddMesh(*nods.back(), "Center", pith, materials::Matte()).Object();

    auto& garnet = root.Add<Garnet>();
    garnet.garnetLeavesState = root.Add<GarnetLeavesState>();
    garnet.garnetLeavesState->leavesParent = nods.back()->AddChild("Leaves");
    for (int i = 0; i < kLeaves; ++i)
        garnet.garnetLeavesState->leaves.emplace_back(AddLeaf(*garnet.garnetLeavesState->leavesParent, *nods[i], i));

    garnet.garnetBadGrainState = root.Add<GarnetBadGrainState>();
    for (int i = 0; i < kSegments; ++i)
        garnet.garnetBadGrainState->segments.emplace_back(AddSegment(center, i));

    garnet.garnetPaintState = root.Add<GarnetPaintState>();
    garnet.garnetPaintState->happyGrainMaterial = SharedMaterial(KobbitMaterial::pomegranateHappy);
    garnet.garnetPaintState->_paintEffect = Burst(effects::Sparkles, palette::cream, 0.45f);
    return garnet;
}
