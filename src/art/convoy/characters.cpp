/*
 * Turns a character's parts into objects that act. A pose function maps clip time, 0 to 1, to a
 * Pose, and Skeleton::Take() writes that to the objects that BuildSkeleton() made. AddDancer()
 * adds legs and loops one clip; AddRider() registers a clip per riding pose and lets "State"
 * choose. The clips hold their own copy of the Skeleton, since the local one ends with the
 * function. Picture() uses no skeleton and renders one merged mesh.
 */
#include "art/convoy/character_shapes.hpp"
#include "art/convoy/convoy.hpp"
#include "art/faces.hpp"
#include "art/materials.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/spring_bone.hpp"
#include "engine/render/renderer.hpp"

namespace convoy
{
namespace
{
constexpr Vec3 kMirror{-1.0f, 1.0f, 1.0f};
constexpr float kDanceSeconds = 3.2f;
constexpr float kPoseFadeSeconds = 0.25f;

struct Pose
{
    Mood mood = Mood::Smile;
    float hop = 0.0f;
    // Taller by this share and thinner by half of it both ways: 0.1 scales by 0.95, 1.1 and 0.95,
    // which nearly keeps the volume.
    float stretch = 0.0f;
    Vec3 turn{};
    float leftArm = 25.0f; // degrees out from hanging down
    float rightArm = 25.0f;
    float reach = 0.0f; // both arms, forward
};

// The objects that a pose is written to.
struct Skeleton
{
    Ref<SceneObject> hips;
    Ref<SpringBone> spine;
    Ref<MeshRenderer> body;
    Ref<SceneObject> leftArm;
    Ref<SceneObject> rightArm;

    void Take(const Pose& pose) const
    {
        body->material = FaceMaterial(pose.mood);
        hips->SetLocalPosition({0, pose.hop, 0});
        hips->SetLocalEuler(pose.turn);
        hips->SetLocalScale({1 - pose.stretch / 2, 1 + pose.stretch, 1 - pose.stretch / 2});
        // The opposite signs make a positive angle swing either arm outward. The reach turns both
        // toward -z, where the model faces.
        leftArm->SetLocalEuler({pose.reach, 0, -pose.leftArm});
        rightArm->SetLocalEuler({pose.reach, 0, pose.rightArm});
    }
};

// Makes `count` full cycles while time goes from 0 to 1. Keep the counts whole: the value at 1
// then equals that at 0, and a looping clip does not jump.
float Wave(float time, float count)
{
    return std::sin(time * count * kTau);
}

// Six hops from foot to foot, then a leap with a spin.
Pose Dance(float t)
{
    // The sideways wave makes four cycles per clip, three of them by t = 0.75, which gives the six
    // hops. It is back at 0 there, just where the leap starts from 0, so the two join smoothly.
    const float spin = InverseLerp(0.75f, 1.0f, t), leap = std::sin(spin * kPi);
    const float side = Wave(t, 4) * (1 - leap), hop = spin > 0 ? leap : std::abs(side);
    return {.mood = spin > 0 ? Mood::Laugh : Mood::Grin,
            .hop = hop * (spin > 0 ? 0.45f : 0.16f),
            .stretch = 0.16f * hop - 0.09f,
            .turn = {0, 16 * side + 360 * SmoothStep(0, 1, spin), 9 * side},
            .leftArm = 90 + 55 * (side + leap),
            .rightArm = 90 + 55 * (leap - side)};
}

// Riders are watched from behind and to their right, so most poses look over that shoulder.
Pose Idle(float t)
{
    // Rises from 0.1 to 0.2 and falls from 0.5 to 0.6: in the 4-second clip the right arm waves
    // between 0.4 and 2.4 seconds.
    const float greeting = SmoothStep(0.1f, 0.2f, t) * SmoothStep(0.6f, 0.5f, t);
    return {.mood = t > 0.8f && t < 0.84f ? Mood::Blink : Mood::Smile,
            .stretch = 0.03f * Wave(t, 2),
            .turn = {0, 135 + 10 * Wave(t, 1), 0},
            .leftArm = 45,
            .rightArm = 45 + greeting * (90 + 20 * Wave(t, 7))};
}

Pose Riding(float t)
{
    // The absolute value turns three cycles into six bounces, and the stretch runs six cycles to
    // go with them.
    return {.mood = Mood::Grin,
            .hop = 0.05f * std::abs(Wave(t, 3)),
            .stretch = 0.03f * Wave(t, 6),
            .turn = {0, 100 + 35 * Wave(t, 1), 5 * Wave(t, 3)},
            .leftArm = 40,
            .rightArm = 40,
            .reach = 60};
}

// The arms sway with opposite signs, so both lean to the same side: 142 and 114 degrees at one
// extreme.
Pose HandsUp(float t)
{
    return {.mood = Mood::Laugh,
            .hop = 0.2f + 0.08f * Wave(t, 2),
            .stretch = 0.08f,
            .turn = {0, 140, 9 * Wave(t, 1)},
            .leftArm = 128 + 14 * Wave(t, 2),
            .rightArm = 128 - 14 * Wave(t, 2)};
}

Pose Anxious(float t)
{
    // A reach of 90 would hold the arms level; 115 brings the hands above the shoulders.
    return {.mood = Mood::Worried,
            .stretch = -0.08f,
            .turn = {0, -25 + 8 * Wave(t, 1), 3 * Wave(t, 4)},
            .leftArm = 15,
            .rightArm = 15,
            .reach = 115};
}

struct RidingPose
{
    // The value of "State" that selects this pose. It must agree with the numbers listed at
    // RiderRig.
    int state;
    const char* name;
    Pose (*pose)(float);
    float seconds;
};

constexpr RidingPose kRidingPoses[] = {
    {0, "idle", Idle, 4.0f},
    {1, "riding", Riding, 3.0f},
    {2, "handsUp", HandsUp, 0.9f},
    {-1, "anxious", Anxious, 0.7f},
};

Skeleton BuildSkeleton(SceneObject& parent, const CharacterParts& parts)
{
    SceneObject& hips = parent.AddChild("Hips");
    MeshRenderer& body = AddMesh(hips, "Body", parts.body, FaceMaterial(Mood::Smile));
    auto& spine = body.Object().Add<SpringBone>();
    spine.tip = kCrown;
    spine.maxAngle = 12.0f;
    // Crest and arms become children of the body and so follow its spring. A dancer's legs hang
    // from the hips instead, so the feet do not sway with it.
    const auto addPart = [&](const char* name, const MeshPtr& part, Vec3 joint) -> SceneObject& {
        return AddMesh(body.Object(), name, part, materials::Glossy(), joint).Object();
    };
    auto& crest = addPart("Crest", parts.crest, kCrown).Add<SpringBone>();
    crest.frequency = 3.5f;
    crest.maxAngle = 14.0f;
    return {hips, spine, body, addPart("LeftArm", parts.arm, kShoulder * kMirror),
            addPart("RightArm", parts.arm, kShoulder)};
}

// One mesh for one material, the face's, which is why the other parts are untextured. The right
// arm is up at 135 degrees, the left hangs 45 degrees out.
MeshPtr Waving(CharacterType type)
{
    const CharacterParts& parts = PartsOf(type, true);
    return Share(*parts.body + parts.crest->Moved(kCrown) + parts.leg->Moved(kHip).Paired() +
                 parts.arm->Turned({0, 0, 135}).Moved(kShoulder) +
                 parts.arm->Turned({0, 0, -45}).Moved(kShoulder * kMirror));
}
} // namespace

void AddDancer(SceneObject& object, CharacterType type)
{
    const CharacterParts& parts = PartsOf(type, true);
    const Skeleton skeleton = BuildSkeleton(object, parts);
    for (const Vec3 hip : {kHip, kHip * kMirror})
        AddMesh(*skeleton.hips, "Leg", parts.leg, materials::Glossy(), hip);
    object.Add<Animator>().AddState({.name = "dance",
                                     .clip = [skeleton](float t) { skeleton.Take(Dance(t)); },
                                     .length = kDanceSeconds,
                                     .loop = true});
}

RiderRig AddRider(SceneObject& object, CharacterType type)
{
    SceneObject& facing = object.AddChild("Facing");
    // The parts face -z and a rider faces +z. The half turn has an object of its own because poses
    // overwrite the rotation of the hips, and the outer object is left to the caller.
    facing.SetLocalEuler({0, 180, 0});
    const Skeleton skeleton = BuildSkeleton(facing, PartsOf(type, false));
    auto& animator = object.Add<Animator>();
    for (const RidingPose& riding : kRidingPoses)
    {
        animator.AddState({.name = riding.name,
                           .clip = [skeleton, pose = riding.pose](float t) { skeleton.Take(pose(t)); },
                           .length = riding.seconds,
                           .loop = true});
        animator.OnValue("State", riding.state, riding.name);
    }
    // The objects whose transforms Take() writes. If it comes to move another one, list that here
    // too, or it will not be blended.
    animator.CrossFade(kPoseFadeSeconds, {skeleton.hips, skeleton.leftArm, skeleton.rightArm});
    return {animator, *skeleton.spine};
}

const TexturePtr& Picture(CharacterType type)
{
    static TexturePtr pictures[kCharacterTypeCount];
    TexturePtr& picture = pictures[Wrapped(type, kCharacterTypeCount)];
    if (!picture)
        picture = Portrait([type] { return Waving(type); }, FaceMaterial(Mood::Grin), {-5, 10, 0}, 320);
    return picture;
}
} // namespace convoy
