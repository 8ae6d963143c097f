/*
 * Builds the object tree of a raspberries level in code: meshes, materials, effects and the
 * references that the level's routines later rely on. The level holds BuildRaspberry as its berry
 * template and each berry holds BuildDrupelet, so the copies are made by those components and not
 * here. Under a berry, separate nodes carry separate motions: the root is placed and turned,
 * Dancer hops and Center is shaken.
 */
#include "kobbits/raspberries/raspberries_template.hpp"

#include "art/effects/effects.hpp"
#include "art/fruit/modeller.hpp"
#include "kobbits/common/pickable_grain_template.hpp"
#include "kobbits/raspberries/raspberries_object.hpp"
#include "level/color_scheme.hpp"

namespace
{
using enum KobbitMaterial;

constexpr float kBerryHeight = 0.85f;
constexpr float kDrupeletRadius = 0.39f;

struct Ring
{
    float height;
    float radius;
    float pitch; // downward
    float yaw;   // of its first drupelet, from the camera; this centres each side
};

// The yaws must match kSideWidths in raspberry_object.cpp. Init steps by -30 degrees a column, so
// a side of three runs 30, 0, -30, one of four 45, 15, -15, -45 and one of two 15, -15, each
// centred on 0.
constexpr Ring kRings[RaspberryObject::kRows] = {
    {0.88f, 1.2f, -14.0f, 30.0f},
    {0.28f, 1.36f, 0.0f, 45.0f},
    {-0.32f, 1.27f, 9.0f, 30.0f},
    {-0.88f, 1.0f, 18.0f, 15.0f},
};

// Gives the tip, which cannot be touched, the colour of a drupelet next to it that is never sick.
class RaspberryTip final : public Component
{
    // Copied every frame because painting swaps that material, first for an own copy and then for
    // the happy one. The last drupelet is row 3, column 11; 11 % 4 = 3 is outside that row's width
    // of 2, so it belongs to no side.
    void OnLateUpdate() override
    {
        Object().Get<MeshRenderer>()->material =
            Object().GetInParents<RaspberryObject>()->GrainsAll().back()->renderer->material;
    }
};

// The core that shows between the drupelets, and the small ones that close the berry's tip.
const MeshPtr& TipMesh()
{
    static const MeshPtr tip =
        Share(mesh::Lathe({{0, -1.3f}, {0.85f, -0.85f}, {1.22f, 0.2f}, {1.0f, 1.0f}, {0, 1.15f}}, 12, 2)
                  .Painted(Color{0.62f, 0.5f, 0.62f}) +
              mesh::Sphere(0.34f, 10).Moved({0.0f, -1.32f, 0.56f}).Ringed(7) +
              mesh::Sphere(0.32f, 10).Moved({0.0f, -1.52f, 0.0f}));
    return tip;
}

const MeshPtr& CapMesh()
{
    static const MeshPtr cap = [] {
        // The long leaves keep their curl smooth; the short ones and the stem are too small to need it.
        const fruit::Modeller fine(fruit::Detail::High), make(fruit::Detail::Medium);
        const Color dark{0.7f, 0.78f, 0.8f}, light{1.2f, 1.1f, 1.0f};
        const Mesh drooping = fine.Leaf(1.95f, 1.0f, 85.0f, dark, light).Turned({-42, 0, 0}).Ringed(6);
        const Mesh perky = make.Leaf(1.05f, 0.55f, 45.0f, dark, light).Turned({-22, 30, 0}).Ringed(3);
        return Share((drooping + perky + make.Stem(0.11f, 0.8f, dark)).Moved({0.0f, 1.12f, 0.0f}));
    }();
    return cap;
}

SceneObject& AddEffect(SceneObject& drupelet, const char* name)
{
    SceneObject& effect = drupelet.AddChild(name, kForward * kDrupeletRadius);
    effect.SetActive(false);
    return effect;
}

RaspberryGrainObject& BuildDrupelet(SceneObject& root)
{
    static const GrainShape shape(kDrupeletRadius, 12, 6);
    root.SetName("Drupelet");
    auto& grain = root.Add<RaspberryGrainObject>();
    BuildPickableGrain(grain, shape, kDrupeletRadius, SharedMaterial(raspberryGrain));

    const Color juice = SharedMaterial(raspberryParticles)->diffuse;
    grain.particlesBad = effects::JuiceSplash(AddEffect(root, "Splash"), juice, 0.9f).Object();
    grain.particlesGood = effects::Sparkles(AddEffect(root, "Sparkles"), palette::cream, 0.6f).Object();
    grain.trailParticles = effects::FlightTrail(root.AddChild("Trail"), palette::whiteShade, 0.45f).Object();
    grain.trailParticles->SetActive(false);
    return grain;
}

Animator& AddVictoryHop(SceneObject& dancer)
{
    // Start and end match, so the loop has no jump. At t = 0 the body is at its lowest, 0.95 high
    // and 1.05 wide; at 0.5 it is 0.25 up, 1.05 high and 0.95 wide.
    const auto hop = [&dancer](float t) {
        const float stretch = -0.05f * std::cos(t * kTau);
        dancer.SetLocalPosition(kUp * (kBerryHeight + 0.25f * std::sin(t * kPi)));
        dancer.SetLocalScale(Vec3{1.0f - stretch, 1.0f + stretch, 1.0f - stretch});
    };
    auto& animator = dancer.Add<Animator>();
    animator.AddState({.name = "idle"});
    animator.AddState({.name = "complete", .clip = hop, .length = 0.65f, .loop = true});
    animator.OnTrigger("complete", "complete");
    return animator;
}

RaspberryObject& BuildRaspberry(SceneObject& root)
{
    root.SetName("Raspberry");
    auto& berry = root.Add<RaspberryObject>();
    SceneObject& dancer = root.AddChild("Dancer", kUp * kBerryHeight);
    berry.completeAnimator = AddVictoryHop(dancer);
    // Punch shakes this node and not the Dancer, whose position the hop overwrites.
    berry.center = dancer.AddChild("Center");
    berry.grainsRoot = berry.center->AddChild("Drupelets");
    berry.raspberryGrainPrefab = BuildDrupelet;
    AddMesh(*berry.center, "Cap", CapMesh(), SharedMaterial(raspberryLeaf));
    AddMesh(*berry.center, "Tip", TipMesh(), SharedMaterial(raspberryGrain)).Object().Add<RaspberryTip>();

    for (int row = 0; row < RaspberryObject::kRows; ++row)
    {
        const Ring& ring = kRings[row];
        SceneObject& pivot = berry.center->AddChild("Pivot");
        // The pivot stands on the axis, so turning it carries the anchor around the ring; 180
        // makes the camera's side the zero of yaw.
        pivot.SetLocalEuler({0.0f, 180.0f + ring.yaw, 0.0f});
        berry.grainsRow[row] = pivot.AddChild("Anchor", {0.0f, ring.height, ring.radius});
        berry.grainsRow[row]->SetLocalEuler({ring.pitch, 0.0f, 0.0f});
    }
    return berry;
}
} // namespace

BaseFruit& BuildRaspberries(SceneObject& root)
{
    root.SetName("Raspberries");
    auto& level = root.Add<RaspberriesObject>();
    level.kobbitType = KOBBIT_RASPBERRIE;
    level.raspberryObjectPrefab = BuildRaspberry;
    level.normMaterial = SharedMaterial(raspberryGrain);
    level.happyMaterial = SharedMaterial(raspberryHappy);
    // Indexed by SickType; the four entries match kMostBads, and the first also serves drupelets
    // without a type.
    level.sickMaterials = {SharedMaterial(raspberryBad1), SharedMaterial(raspberryBad2),
                           SharedMaterial(raspberryMatch2Bad1), SharedMaterial(raspberryBad3)};
    // Begins and ends at 1 and mirrors about 0.5; Coloring counts on that when it folds a running
    // wave back.
    level.waveAnimation = {{0.0f, 1.0f}, {0.5f, 0.87f}, {1.0f, 1.0f}};
    return level;
}
