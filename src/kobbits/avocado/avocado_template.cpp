/*
 * Builds the avocado as a tree of objects and writes its animations as functions of a time t.
 * BuildAvocado makes the fruit twice: whole, with a stone and a knife, and as two separate halves
 * that start out inactive. Each gets an animator whose clips call a rig, which holds references to
 * the objects and poses them afresh from t. States of speed 0 stay at the time they are played at,
 * while the other clips run by themselves. Consecutive clips meet in the same pose, so they count
 * on being played in order.
 */
#include "art/effects/effects.hpp"
#include "art/faces.hpp"
#include "kobbits/avocado/avocado_model.hpp"
#include "kobbits/avocado/avocado_object.hpp"
#include "kobbits/common/carving.hpp"
#include "level/color_scheme.hpp"

namespace
{
using namespace avocado;

constexpr Vec3 kWholePlace{0.0f, 0.9f, 0.0f};
constexpr float kWholeScale = 1.12f;
constexpr float kCutYaw = 55.0f;

// Once the root has risen, these lie on either side of the screen's middle.
constexpr Vec3 kUpperPlace{0.0f, 1.9f, 0.0f};
constexpr Vec3 kLowerPlace{0.0f, -2.2f, 0.0f};
constexpr float kHalfScale = 0.95f;

constexpr float kFanAngle = 3.4f; // by which a cut swings the strips on either side of it

using StripObjects = std::array<Ref<SceneObject>, kStrips>;

// Each strip hangs from the half's top tip.
StripObjects AddStrips(SceneObject& half)
{
    StripObjects strips;
    for (int i = 0; i < kStrips; ++i)
    {
        strips[i] = half.AddChild("Strip", kUp * kHalfHeight);
        // This offset cancels the pivot's, so the meshes lie where they were modelled, while
        // turning the strip swings them about the tip.
        AddMesh(*strips[i], "Skin", Strips()[i].skin, SharedMaterial(KobbitMaterial::avocadoSkin), -kUp * kHalfHeight);
        AddMesh(*strips[i], "Flesh", Strips()[i].flesh, SharedMaterial(KobbitMaterial::avocado), -kUp * kHalfHeight);
    }
    return strips;
}

struct WholeRig
{
    Ref<SceneObject> upper, lower, knife;
    Ref<MeshRenderer> stone;

    void Cut(float t) const
    {
        const Quat plane = Euler(0.0f, kCutYaw, 0.0f);
        const float top = kHalfHeight * kWholeScale + 0.1f;
        // From 0.1 above the scaled top to 0.6 below the bottom, so that the blade passes right
        // through.
        knife->SetLocalPosition(kWholePlace + kUp * Lerp(top, -top - 0.5f, t));
        // Three sawing strokes over the whole cut, 6 degrees each way.
        knife->SetLocalRotation(plane * Euler(0.0f, 0.0f, 6.0f * std::sin(t * 3.0f * kTau)));
        PoseHalves(t, 0.0f);
    }

    void Separate(float t) const
    {
        knife->SetLocalScale(SmoothStep(0.15f, 0.0f, t));
        PoseHalves(1.0f, t);
    }

    // The knife wedges the halves apart at the top; then they swing clear of each other, and turn face up.
    void PoseHalves(float cut, float apart) const
    {
        // OutBack overshoots, so travel exceeds 1 for a while; LerpUnclamped lets the halves go
        // past their places with it and settle back.
        const float travel = Eased(Ease::OutBack, SmoothStep(0.05f, 1.0f, apart));
        // Grows with the cut and is gone once the halves arrive. Cut(1) and Separate(0) both come
        // to cut 1 and apart 0, so nothing jumps between the two clips.
        const float lean = 2.6f * cut * (1.0f - travel);
        // The square root brings the widest swing forward to apart 0.25, where this is sin(pi / 2)
        // = 1; it is 0 at both ends.
        const float swing = std::sin(std::sqrt(apart) * kPi);
        const auto pose = [&](SceneObject& half, float yaw, Vec3 place) {
            const Vec3 back = Euler(0.0f, yaw, 0.0f) * kForward;
            half.SetLocalPosition(LerpUnclamped(kWholePlace, place, travel) + back * (0.045f * lean + 0.7f * swing));
            half.SetLocalEuler({lean, Lerp(yaw, 0.0f, SmoothStep(0.0f, 0.7f, apart)), 0.0f});
            half.SetLocalScale(Lerp(kWholeScale, kHalfScale, travel));
        };
        // Yaws 180 degrees apart make the two halves back away in opposite directions. At apart 1
        // both have yaw 0 and the place and scale that AddPart uses, so the separate halves can
        // take over without a jump.
        pose(*lower, kCutYaw, kLowerPlace);
        pose(*upper, kCutYaw - 180.0f, kUpperPlace);
    }

    void Loosen(float t) const
    {
        // Two and a half swings, so the wobble is back at 0 when t is 1. The stone then has offset
        // {0, -0.15, -0.7} and scale 1.15, which is where Pop starts.
        const float wobble = std::sin(t * 2.5f * kTau);
        PoseStone({0.07f * wobble, -0.15f * t, -0.7f * t}, -16.0f * wobble, 1.0f + 0.15f * t);
        stone->material = FaceMaterial(t < 0.05f ? Mood::Sleepy : t < 0.5f ? Mood::Smile : Mood::Surprised);
    }

    void Pop(float t) const
    {
        // A thrown arc: the height peaks near t 0.31, about 1.86 above the pit, and is 8.15 below
        // it at 1.
        PoseStone({3.2f * t, -0.15f + 13.0f * t - 21.0f * t * t, -0.7f - 4.0f * t}, -300.0f * t, 1.15f + 0.4f * t);
        stone->material = FaceMaterial(Mood::Laugh);
        // Three shakes that die out by t 1. The stone is a child of this half, so it is squashed
        // along with it.
        const float recoil = 0.1f * std::sin(t * 3.0f * kTau) * (1.0f - t) * (1.0f - t);
        lower->SetLocalScale(Vec3{1.0f + recoil, 1.0f - recoil, 1.0f} * kHalfScale);
    }

    void PoseStone(Vec3 offset, float roll, float scale) const
    {
        stone->Object().SetLocalPosition(kPit + offset);
        stone->Object().SetLocalEuler({0.0f, 0.0f, roll});
        stone->Object().SetLocalScale(scale);
    }
};

struct HalfRig
{
    Ref<SceneObject> body, knife, face;
    StripObjects strips;

    void Slice(int slice, float t) const
    {
        // Earlier cuts count as finished, so slice 2 at t 1 and slice 3 at t 0 give the same fan.
        Fan(float(slice) + SmoothStep(0.2f, 1.0f, t), 1.0f);
        // Where the cut lies across the half, between -1 and 1: 0 when as many strips lie on one
        // side as on the other.
        const float side = float(2 * (slice + 1) - kStrips) / kStrips;
        const float x = side * 1.2f + 0.1f * float(slice) * t;
        knife->SetLocalPosition({x, Lerp(kHalfHeight - 0.4f, -kHalfHeight, t), -0.9f});
        // Size 0 at both ends of the cut, so no knife is left standing between slices.
        knife->SetLocalScale(0.62f * SmoothStep(0.0f, 0.08f, t) * SmoothStep(1.0f, 0.92f, t));
    }

    void Fan(float cutsMade, float spread) const
    {
        for (int strip = 0; strip < kStrips; ++strip)
        {
            float angle = 0.0f;
            // A cut turns the strips up to its own number one way and the later ones the other.
            // With 1.5 cuts made, strip 0 turns by -3.4 - 1.7 = -5.1 degrees, strip 1 by 3.4 - 1.7
            // = 1.7 and strip 2 by 5.1.
            for (int cut = 0; cut < kStrips - 1; ++cut)
                angle += Clamp01(cutsMade - float(cut)) * (strip <= cut ? -kFanAngle : kFanAngle);
            strips[strip]->SetLocalEuler({0.0f, 0.0f, angle * spread});
        }
    }

    // The fan closes up and breathes, so that the face has something to sit on.
    void Dance(float t, float direction, float joy) const
    {
        const float sway = std::sin(t * kTau), hop = std::abs(sway);
        // There is one cut fewer than kStrips, so this makes all of them in full.
        Fan(kStrips, Lerp(1.0f, 0.15f + 0.45f * hop, joy));
        body->SetLocalPosition(kUp * (0.22f * hop));
        body->SetLocalEuler({0.0f, 0.0f, 11.0f * sway * direction});
        face->SetLocalScale(Eased(Ease::OutBack, joy));
    }
};

AvocadoPart& AddPart(SceneObject& root, std::string name, Vec3 place)
{
    SceneObject& half = root.AddChild(std::move(name), place);
    half.SetLocalScale(kHalfScale);
    half.SetActive(false);

    HalfRig rig;
    rig.body = half.AddChild("Body");
    rig.strips = AddStrips(*rig.body);
    rig.knife = carving::AddKnife(half);
    rig.knife->SetLocalEuler({0.0f, 62.0f, -12.0f});
    rig.knife->SetLocalScale(0.0f);
    rig.face = rig.body->AddChild("Face", {0.0f, 0.72f, -0.1f});
    rig.face->Add<SpriteRenderer>(FaceTexture(Mood::Laugh), Vec2{1.5f});
    rig.face->SetLocalScale(0.0f);

    auto& animator = half.Add<Animator>();
    animator.AddState({.name = "Idle"});
    // The clips copy the rig, because this local one is gone once the function returns.
    for (int slice = 0; slice < AvocadoPart::TotalSlicesCount; ++slice)
        animator.AddState({.name = AvocadoPart::SliceState(slice),
                           .clip = [rig, slice](float t) { rig.Slice(slice, t); },
                           .speed = 0.0f});
    // 1 for the upper half and -1 for the lower, which makes them sway as mirror images.
    const float direction = Sign(place.y);
    animator.AddState({.name = "AvocadoVictory",
                       .clip = [=](float t) { rig.Dance(t, direction, SmoothStep(0.0f, 0.4f, t)); },
                       .next = "Dance"});
    animator.AddState({.name = "Dance", .clip = [=](float t) { rig.Dance(t, direction, 1.0f); }, .loop = true});

    auto& part = half.Add<AvocadoPart>();
    // OnStart plays a state on this animator, so it has to be set before the part starts.
    part._animator = animator;
    return part;
}

Animator& AddWhole(SceneObject& whole)
{
    WholeRig rig;
    rig.upper = whole.AddChild("Upper");
    rig.lower = whole.AddChild("Lower");
    AddStrips(*rig.upper);
    AddStrips(*rig.lower);
    rig.stone = AddMesh(*rig.lower, "Stone", Stone(), FaceMaterial(Mood::Sleepy), kPit);
    rig.knife = carving::AddKnife(whole);
    // Without this the halves would both sit at the origin, facing the same way, until a clip
    // plays.
    rig.Cut(0.0f);

    auto& animator = whole.Add<Animator>();
    animator.AddState({.name = "AvocadoCut", .clip = [rig](float t) { rig.Cut(t); }, .speed = 0.0f});
    animator.AddState({.name = "AvocadoSeparate", .clip = [rig](float t) { rig.Separate(t); }, .length = 1.7f});
    animator.AddState({.name = "AvocadoSeedMove01", .clip = [rig](float t) { rig.Loosen(t); }, .speed = 0.0f});
    animator.AddState({.name = "AvocadoSeedMove04", .clip = [rig](float t) { rig.Pop(t); }, .length = 0.95f});
    return animator;
}
} // namespace

AvocadoObject& BuildAvocado(SceneObject& root)
{
    auto& game = root.Add<AvocadoObject>();
    game._avocado = root.AddChild("Avocado");
    game._avocadoAnimator = AddWhole(*game._avocado);
    game._upperPart = AddPart(root, "UpperPart", kUpperPlace);
    game._lowerPart = AddPart(root, "LowerPart", kLowerPlace);

    SceneObject& effect = root.AddChild("SeedEffect", kLowerPlace + kPit - kForward);
    effects::Pop(effect.AddChild("Pop"), palette::white, 2.0f);
    effects::JuiceSplash(effect.AddChild("Splash"), palette::lime, 1.6f);
    effect.SetActive(false);
    game._avocadoSeedEffect = effect;
    return game;
}
