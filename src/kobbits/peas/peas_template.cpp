/*
 * Assembles the scene tree of the peas level in code. BuildPeas creates the level's component and
 * gives it BuildPod as the recipe for pods, and BuildPod in turn uses BuildPea both for the first
 * peas and for those that grow back. The pod's nodes are nested as Top, Dancer, Bend and Center
 * because wobble, victory dance, leaf bend and jolt each write a local transform; on a shared node
 * they would overwrite one another.
 */
#include "kobbits/peas/peas_template.hpp"

#include "art/effects/effects.hpp"
#include "art/faces.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "kobbits/common/pickable_grain_template.hpp"
#include "kobbits/peas/peas_object.hpp"
#include "kobbits/peas/pod_shapes.hpp"
#include "level/color_scheme.hpp"

namespace
{
using enum KobbitMaterial;

constexpr float kPodHeight = 1.08f; // of its middle, which leaves room for the caption
constexpr float kPeaScale = 1.66f;
// The peas hang under a node scaled by kPeaScale, so dividing here leaves them 0.52 apart in the
// pod, in step with the bumps of its skin.
constexpr float kPeaSpacing = pea_pod::kPeaSpacing / kPeaScale;
constexpr float kDroopDegrees = 150.0f;
constexpr Vec3 kQueuePlace{5.0f, 0.0f, 0.0f};

SceneObject& AddEffect(SceneObject& pea, const char* name)
{
    SceneObject& effect = pea.AddChild(name, kForward * PeaGrainObject::kRadius);
    effect.SetActive(false);
    return effect;
}

PeaGrainObject& BuildPea(SceneObject& root, int slot)
{
    static const GrainShape shape(PeaGrainObject::kRadius, 18, 6);
    root.SetName("Pea");
    // Centres the column: slot 0 sits 2.5 spacings above the middle and slot 5 as far below.
    root.SetLocalPosition(kUp * (float(PeaObject::kSlots - 1) / 2.0f - float(slot)) * kPeaSpacing);
    // The half turn points the pea's forward at the open side of the pod. AddEffect relies on it
    // to place splash and drips in front, and PeaObject::Punch to push the pod backwards.
    root.SetLocalEuler({0.0f, 180.0f, 0.0f});

    auto& pea = root.Add<PeaGrainObject>();
    pea.normMaterial = SharedMaterial(peaGrain);
    pea.happyMaterial = SharedMaterial(peaGrainHappy);
    pea.sickMaterials = {SharedMaterial(peaGrainBad1), SharedMaterial(peaGrainBad2), SharedMaterial(peaGrainBad3)};
    BuildPickableGrain(pea, shape, PeaGrainObject::kRadius, pea.normMaterial);
    pea.frySprite = FacePatchMaterial(Mood::Laugh);
    pea.waveAnimation = {{0.0f, 1.0f}, {0.4f, 1.3f}, {1.0f, 1.0f}};
    pea.fryColorAnimation = {{0.0f, 0.0f}, {1.0f, 1.0f}};

    pea.puffParticles = effects::Once(effects::Puff, palette::whiteShade, 0.55f);
    pea.splashParticles = effects::JuiceSplash(AddEffect(root, "Splash"), palette::lime, 0.3f).Object();
    pea.dropParticles = effects::Drip(AddEffect(root, "Drips"), palette::sickShade, 0.3f).Object();
    pea.trails = effects::FlightTrail(root.AddChild("Trail"), palette::whiteShade, 0.3f).Object();
    pea.trails->SetActive(false);
    return pea;
}

Animator& AddLeaf(SceneObject& parent)
{
    MeshRenderer& leaf = AddPeel(parent, "Leaf", pea_pod::Leaf(), SharedMaterial(peaSkin), materials::Matte());
    // `shown` holds the last position drawn, so the mesh is rebuilt only when the peel has moved.
    const auto open = [&leaf, shown = 0.0f](float t) mutable {
        if (std::exchange(shown, t) == t)
            return;
        // Works on a copy, since pea_pod::Leaf() is shared. The bend stays at 150 degrees up to t
        // = 0.5, is 119 at 0.75 and ends at 88.
        PeelShape shape = pea_pod::Leaf();
        // It droops under the finger, and lifts as it comes free so that its tip stays in view.
        shape.bendDegrees = Lerp(kDroopDegrees, shape.bendDegrees, SmoothStep(0.5f, 1.0f, t));
        leaf.mesh = Share(PeelMesh(shape, t));
    };
    auto& animator = leaf.Object().Add<Animator>();
    // Speed 0 keeps the clip from running on its own; PeaObject sets its position with each Play.
    animator.AddState({.name = "open leaf", .clip = open, .speed = 0.0f});
    return animator;
}

Animator& AddVictoryDance(SceneObject& dancer)
{
    // The sines are zero at both ends, so the loop has no jump, and the absolute value gives two
    // hops per round.
    const auto sway = [&dancer](float t) {
        dancer.SetLocalEuler({0.0f, 5.0f * std::sin(t * kTau), 3.5f * std::sin(t * kTau)});
        dancer.SetLocalPosition(kUp * 0.09f * std::abs(std::sin(t * kTau)));
    };
    auto& animator = dancer.Add<Animator>();
    animator.AddState({.name = "idle"});
    animator.AddState({.name = "complete", .clip = sway, .length = 1.3f, .loop = true});
    // Leaves only from idle, so a second "complete" does not restart a pod that is already
    // dancing.
    animator.OnTrigger("complete", "complete", {"idle"});
    return animator;
}

// Behind the peas, so that it takes only what misses them.
void AddBody(SceneObject& parent, Layer layer)
{
    SceneObject& body = parent.AddChild("Body", kForward * 0.3f);
    body.SetLayer(layer);
    body.Add<BoxCollider>(Vec3{2.0f * pea_pod::kHalfWidth, pea_pod::kLength, 0.2f});
}

PeaObject& BuildPod(SceneObject& root)
{
    root.SetName("Pod");
    auto& pod = root.Add<PeaObject>();
    pod.top = root.AddChild("Top", kUp * kPodHeight);
    SceneObject& dancer = pod.top->AddChild("Dancer");
    pod.peaCompleteAnimator = AddVictoryDance(dancer);
    pod.centerOpenLeafs = dancer.AddChild("Bend");
    pod.peaCenter = pod.centerOpenLeafs->AddChild("Center");

    AddMesh(*pod.peaCenter, "Shell", pea_pod::Shell(), SharedMaterial(peaSkin));
    pod.bananaLeafsAnimator = AddLeaf(*pod.peaCenter);
    // An object has one layer, and the tap and paint rays look for different ones, so each gets a
    // body of its own.
    AddBody(*pod.peaCenter, layers::Kobbits);
    AddBody(*pod.peaCenter, layers::Kobbit);

    pod.rootBean = pod.peaCenter->AddChild("Peas");
    pod.rootBean->SetLocalScale(kPeaScale);
    for (int slot = 0; slot < PeaObject::kSlots; ++slot)
    {
        // Captures the slot, so a pea that grows back lands where the old one was. Both lists must
        // stay in slot order.
        pod.grainsPrefabs.emplace_back([slot](SceneObject& pea) -> PeaGrainObject& { return BuildPea(pea, slot); });
        pod.grains.emplace_back(BuildPea(pod.rootBean->AddChild("Pea"), slot));
    }
    return pod;
}
} // namespace

BaseFruit& BuildPeas(SceneObject& root)
{
    root.SetName("Peas");
    auto& peas = root.Add<PeasObject>();
    peas.kobbitType = KOBBIT_PEA;
    peas.peaObjectPrefab = BuildPod;
    peas.queuePos = {root, root.AddChild("Queue", kQueuePlace)};
    return peas;
}
