/*
 * Assembles the pomegranate: nested nods, a pith ball with seeds in three segments, four rind
 * panels, and the Garnet controller with its three states on the root. BuildGarnet is the entry,
 * and the helpers build one leaf, seed, effect or segment per call. References, materials and yaws
 * are set here, while seed counts and progress bounds are filled in when a level starts.
 */
#include "art/effects/effects.hpp"
#include "art/materials.hpp"
#include "art/peel.hpp"
#include "engine/mesh/shapes.hpp"
#include "kobbits/pomegranate/garnet.hpp"
#include "kobbits/pomegranate/garnet_grain.hpp"
#include "level/color_scheme.hpp"

namespace
{
// x and z need to be 0, as a flying seed heads away from the world's y axis and painting splits
// near from far at z = 0; moving the fruit sideways would upset both.
constexpr Vec3 kCenter{0.0f, 1.15f, 0.0f};
// For the whole ball, not for each segment.
constexpr int kSeeds = 144;
constexpr float kSeedRadius = 0.25f;
constexpr float kSeedOrbit = 1.38f;
constexpr float kRindRadius = 1.74f;
constexpr int kLeaves = 4;
constexpr int kSegments = 3;

// A quarter of the ball, which ends in a point of the crown.
PeelShape Rind()
{
    std::vector<Vec2> outline;
    for (int degrees = 0; degrees <= 160; degrees += 20)
        outline.push_back(Vec2{std::sin(float(degrees) * kDegToRad), -std::cos(float(degrees) * kDegToRad)} *
                          kRindRadius);
    outline.insert(outline.end(), {{0.3f, 1.8f}, {0.31f, 2.03f}, {0.56f, 2.38f}});
    // 364 degrees over four leaves give 91 each, so neighbouring panels overlap by one degree and
    // leave no slit.
    return {
        .outline = outline,
        .degrees = 364.0f / kLeaves,
        .width = {{0.0f, 1.0f}, {0.8f, 1.0f}, {0.93f, 1.0f}, {1.0f, 0.05f}},
        .peeled = {{0.0f, 0.0f}, {1.0f, 0.88f}},
        .bendLength = 2.2f,
        .bendDegrees = 150.0f,
        .curl = 30.0f,
        .inside = palette::cream,
        .rim = palette::peach,
        .columns = 8,
        .rows = 30,
    };
}

// It is gone before the rind under it comes away.
AnimationClip WithFace(SceneObject& panel, AnimationClip peel)
{
    static const MeshPtr patch = Share(FacePatch(Vec3{kRindRadius}, 1.9f));
    MeshRenderer& face = AddMesh(panel, "Face", patch, FacePatchMaterial(Mood::Smile));
    return [&face, peel = std::move(peel)](float time) {
        peel(time);
        face.color.a = SmoothStep(0.45f, 0.3f, time);
    };
}

GarnetLeaf& AddLeaf(SceneObject& parent, SceneObject& nod, int index)
{
    const float yaw = 360.0f / kLeaves * float(index);
    auto& leaf = nod.Add<GarnetLeaf>(); // where it outlives its panel, and so can level the fruit again
    leaf.leafRotation = yaw;
    leaf.animationStateName = "open leaf";
    leaf.center = nod;
    const PeelShape shape = Rind();
    MeshRenderer& panel =
        AddPeel(parent, "Panel", shape, SharedMaterial(KobbitMaterial::pomegranateSkin), materials::Matte());
    // Opposite to leafRotation: the panel at -90 comes to the front when the fruit is turned by
    // 90.
    panel.Object().SetLocalEuler({0.0f, -yaw, 0.0f});
    leaf.animator = panel.Object().Add<Animator>();
    const AnimationClip peel = PeelClip(panel, shape);
    // At speed 0 the clip does not run by itself; the leaf sets its time from leafState.
    leaf.animator->AddState(
        {.name = leaf.animationStateName, .clip = index == 0 ? WithFace(panel.Object(), peel) : peel, .speed = 0.0f});
    return leaf;
}

Grain& BuildSeed(SceneObject& root)
{
    static const MeshPtr model =
        Share(mesh::Ellipsoid({kSeedRadius, kSeedRadius, kSeedRadius * 1.05f}, 10).WithDecal({}, kSeedRadius * 1.6f));
    auto& seed = root.Add<GarnetGrain>();
    DressGrain(seed, model, kSeedRadius, palette::crimson);
    // A copy made from this template is again a GarnetGrain and carries the template on.
    seed.copyTemplate = BuildSeed;
    return seed;
}

Template<SelfDestroyParticleSystem> Burst(effects::Effect effect, Color color, float scale)
{
    return [=](SceneObject& root) -> SelfDestroyParticleSystem& {
        effect(root, color, scale);
        effects::WaitForPlay(root);
        auto& burst = root.Add<SelfDestroyParticleSystem>();
        // Has to follow the effect, so that its particle systems are there to be found.
        burst._particles = root.GetAllInChildren<ParticleSystem>();
        return burst;
    };
}

GarnetBadGrainSegment& AddSegment(SceneObject& center, int index)
{
    auto& segment = center.AddChild("Segment").Add<GarnetBadGrainSegment>();
    segment.rotation = 360.0f / kSegments * float(index);
    // Puts the segment's x along its facing direction, so that y and z span the seeds, as
    // SortCandidates expects.
    segment.Object().SetLocalEuler({0.0f, 90.0f - segment.rotation, 0.0f});
    const Vec3 facing = Euler(0.0f, -segment.rotation, 0.0f) * -kForward;
    // Each segment walks the same points and keeps those within 60 degrees of its facing. The
    // range takes in -60 but not 60, so a point on a border goes to one segment.
    for (const Vec3 outward : SpreadOverBall(kSeeds, -1.0f))
        if (const float turn = SignedAngle(facing, outward * Vec3{1, 0, 1}, kUp);
            turn >= -180.0f / kSegments && turn < 180.0f / kSegments)
            Instantiate(BuildSeed, center.ToWorld(outward * kSeedOrbit), LookRotation(-outward), &segment.Object());
    // Needs the seeds in place and the fruit upright, since it tests world heights.
    segment.FindAllGrains();

    segment._center = center;
    segment._jumpEffect = Burst(effects::JuiceSplash, palette::crimson, 0.55f);
    segment.normalGrainMaterial = SharedMaterial(KobbitMaterial::pomegranateSeed);
    segment.badGrainInactiveMaterial = SharedMaterial(KobbitMaterial::pomegranateInactive);
    // Six consecutive materials from pomegranateBad01 on; their number also caps countGroups.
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
    // The ball ends 0.03 under the seeds' centres, so almost half of each seed is sunk in it.
    static const MeshPtr pith = Share(mesh::Sphere(kSeedOrbit - 0.03f, 20).Painted(palette::peach));
    root.SetName("Pomegranate");
    root.Add<SeedColors>();
    // Each leaf tilts a holder of its own. They are nested, so that the whole fruit nods with whichever is pulled.
    std::vector<SceneObject*> nods{&root.AddChild("Nod", kCenter)};
    while (nods.size() < kLeaves)
        nods.push_back(&nods.back()->AddChild("Nod"));
    // The pith and the leaves hang from the innermost nod, so the tilt of each one reaches them.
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
