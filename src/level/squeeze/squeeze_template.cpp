/*
 * Builds the squeeze game's scene in code: the hands and their poses, the glass, and a kobbit
 * template for each fruit kind, all wired into the SqueezeIt that BuildSqueeze returns. The meshes
 * of glass, juice and hands are static, so each is made once and shared. The inside of the glass
 * is stretched so that juice can be measured from 0 to 1, and both hands are turned so that their
 * up axes point left, as SqueezeIt needs.
 */
#include "art/effects/effects.hpp"
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "level/squeeze/squeeze_it.hpp"

namespace
{
constexpr float kGlassHeight = 3.5f;
constexpr float kGlassRadius = 1.25f;
// On a 9:16 screen the kobbit and the glass lie between the caption and the banner, with a margin that the camera
// keeps on other screens.
constexpr Vec3 kGlassPlace{0.0f, -3.6f, 0.0f};
constexpr float kGlassLift = 0.25f; // of its foot over its place, which the finale sets low
constexpr Vec3 kKobbitPlace{0.0f, 2.6f, 0.0f};
constexpr float kKobbitSize = 3.0f;

// --- The glass

JuiceLayer& BuildJuice(SceneObject& root)
{
    constexpr float kRadius = kGlassRadius - 0.08f;
    // One unit high, to fit the 0 to 1 scale of the glass's inside.
    static const MeshPtr column = Share(mesh::Lathe({{kRadius, 0.0f}, {kRadius, 1.0f}}, 32));
    // v runs from the rim to the centre. The swell is 0 at both, so the surface meets the wall
    // level, and it reaches at most 0.14 between them. Three whole waves around let the two ends
    // of u join.
    static const MeshPtr waves = Share(mesh::Surface(32, 6, [](float u, float v) {
        const float reach = 1.0f - v, swell = std::sin(reach * kPi) * (1.0f + std::sin(u * kTau * 3.0f + reach * 5.0f));
        return Vec3{std::sin(u * kTau) * kRadius * reach, swell * 0.07f, -std::cos(u * kTau) * kRadius * reach};
    }));
    auto& juice = root.Add<JuiceLayer>();
    juice.body = AddMesh(root, "Body", column, materials::Matte());
    juice.surface = AddMesh(root, "Surface", waves, materials::Glossy());
    return juice;
}

Glass& AddGlass(SceneObject& root)
{
    static const MaterialPtr clear = Share(Material{.diffuse = {1.0f, 1.0f, 1.0f, 0.2f}, .twoSided = true});
    static const MeshPtr wall = Share(mesh::Lathe({{kGlassRadius, 0.0f}, {kGlassRadius, kGlassHeight + 0.1f}}, 32));
    static const MeshPtr trim =
        Share(mesh::Torus(kGlassRadius, 0.06f, 32, 6).Moved(kUp * (kGlassHeight + 0.1f)) +
              mesh::Cylinder(kGlassRadius + 0.03f, 0.26f, 0.1f, 32).Moved(kUp * -0.13f).Painted(Rgb(0xE4F6FF)) +
              mesh::Capsule(0.05f, 1.7f).Moved({-0.85f, 2.2f, -0.93f}) +
              mesh::Capsule(0.05f, 0.3f).Moved({-0.85f, 1.05f, -0.93f}));
    // Squashed by the glass height in advance, since the parent stretches the line by the same 3.5
    // and would otherwise draw the dashes out.
    static const MeshPtr dashes = Share(mesh::Capsule(0.06f, 0.32f, 6)
                                            .Turned({0, 0, 90})
                                            .Moved({0, 0, -kGlassRadius - 0.07f})
                                            .Ringed(16)
                                            .Scaled({1.0f, 1.0f / kGlassHeight, 1.0f}));

    SceneObject& object = root.AddChild("Glass", kGlassPlace);
    object.SetLocalEuler({-5.0f, 0.0f, 0.0f});
    SceneObject& body = object.AddChild("Body", kUp * kGlassLift);
    AddMesh(body, "Wall", wall, clear);
    AddMesh(body, "Trim", trim, materials::Glossy());
    body.AddChild("Face", {0.0f, 0.62f, -kGlassRadius - 0.02f})
        .Add<SpriteRenderer>(FaceTexture(Mood::Smile), Vec2{1.25f})
        .order = 1;

    auto& glass = object.Add<Glass>();
    glass._glassTransform = body.AddChild("Inside");
    glass._glassTransform->SetLocalScale({1.0f, kGlassHeight, 1.0f});
    glass._juicePrefab = BuildJuice;
    glass._dotLineSMR = AddMesh(*glass._glassTransform, "Line", dashes, materials::Matte());
    return glass;
}

// --- The kobbits

Template<SqueezeKobbit> Squeezable(KobbitType kind)
{
    // Runs when a kobbit is instantiated, after this function has returned, so the kind is
    // captured by value.
    return [kind](SceneObject& root) -> SqueezeKobbit& {
        root.SetName("Kobbit");
        root.SetLocalPosition(kKobbitPlace);
        auto& kobbit = root.Add<SqueezeKobbit>();
        kobbit._kobbitType = kind;
        // Over the 8 units of the drop, 1.05 takes the kobbit 0.4 below its place and 0.985 then
        // 0.12 above it, a small bounce.
        kobbit._showAnimation = {{0.0f, 0.0f}, {0.45f, 1.05f}, {0.7f, 0.985f}, {1.0f, 1.0f}};

        // A slim fruit is made plumper, so that the hands reach it.
        SceneObject& model = root.AddChild("Model");
        MeshRenderer& look = fruit::AddModel(model, kind, fruit::Detail::High);
        // A width of 0.75 gives 1.2, one of 0.5 stops at 1.4, and from 0.9 up nothing changes.
        const float plump = std::clamp(0.9f / look.mesh->bounds.Size().x, 1.0f, 1.4f);
        model.SetLocalScale(Vec3{plump, 1.0f, 0.8f} * kKobbitSize);
        // The capture refers to the renderer itself, not to a local, and so holds as long as the
        // model does.
        kobbit.showStrain = [&look](float force) {
            look.material = FaceMaterial(force > 0.6f ? Mood::Laugh : force > 0.1f ? Mood::Surprised : Mood::Smile);
        };

        // Counts 1, 2, 3 through the sprays, whose order must match kSprays in squeeze_kobbit.cpp.
        // The drops grow from 0.26 to 0.39 in the first to 0.38 to 0.57 in the last.
        float strength = 1.0f;
        for (Ref<ParticleSystem>& spray : kobbit._particleSystems)
        {
            spray = effects::Drip(root.AddChild("Spray", {0.0f, -0.9f, 0.0f}), fruit::JuiceColor(kind));
            ParticleSettings& drops = spray->settings;
            drops.rate = 0.0f;
            drops.box = {0.16f * strength, 0.1f, 0.1f};
            drops.speed = {1.0f, 2.0f};
            drops.gravity = 13.0f;
            // Just over the 0.7 s after which the juice arrives in the glass.
            drops.life = 0.72f;
            drops.shrinkOut = 0.1f;
            drops.size = {0.2f + 0.06f * strength, 0.3f + 0.09f * strength};
            ++strength;
        }
        return kobbit;
    };
}

// --- The hands. The left one is modelled, as it is seen; the right one is its mirror image.

struct BothHands
{
    explicit BothHands(const Mesh& shape) : left(Share(shape)), right(Share(shape.Scaled({-1.0f, 1.0f, 1.0f}))) {}

    const MeshPtr& On(float side) const { return side < 0.0f ? left : right; }

    MeshPtr left, right;
};

SceneObject& AddPose(SceneObject& root, std::string name, float side, Vec3 leftPosition, float raised)
{
    // The position is given for the left hand, side -1, and mirrored for the right. A turn of 90
    // points the up axis left on both sides; a raise of 35 makes it 125 and 55.
    SceneObject& pose = root.AddChild(std::move(name), leftPosition * Vec3{-side, 1.0f, 1.0f});
    pose.SetLocalEuler({0.0f, 0.0f, 90.0f - side * raised});
    return pose;
}

Animator& AddHand(SceneObject& root, float side)
{
    static const BothHands palm(
        mesh::Ellipsoid({0.55f, 0.72f, 0.42f}).Moved({-0.15f, 0.0f, 0.0f}) +
        mesh::Capsule(0.2f, 0.95f).Turned({0, 0, -22}).Moved({0.0f, 0.8f, 0.15f}) +
        mesh::Cylinder(0.56f, 0.36f, 0.15f).Turned({0, 0, 90}).Moved({-0.75f, -0.05f, 0.0f}).Painted(palette::yellow) +
        mesh::Cylinder(0.46f, 4.0f, 0.1f).Turned({0, 0, 90}).Moved({-2.8f, -0.05f, 0.0f}).Painted(palette::blue));
    static const BothHands finger(mesh::Tube({{0, 0, 0}, {0.4f, 0, -0.2f}, {0.8f, 0, -0.2f}}, 0.2f, 10) +
                                  mesh::Sphere(0.2f, 10).Moved({0.8f, 0, -0.2f}));

    SceneObject& hand = AddPose(root, "Hand", side, kKobbitPlace + Vec3{-1.85f, -0.3f, -0.8f}, 0.0f);
    SceneObject& model = hand.AddChild("Model");
    // Undoes the quarter turn of AddPose, so that the meshes can be modelled upright.
    model.SetLocalEuler({0.0f, 0.0f, -90.0f});
    model.Add<MeshRenderer>(palm.On(side), materials::Glossy());
    std::vector<Ref<SceneObject>> fingers;
    for (const float y : {0.4f, 0.0f, -0.4f})
        fingers.emplace_back(
            AddMesh(model, "Finger", finger.On(side), materials::Glossy(), {0.0f, y, -0.15f}).Object());

    // The animator calls this after AddHand has returned, hence the copies. A finger's height sets
    // both its phase and its spread: at time 0 the outer two fan out by 8.8 degrees and the middle
    // one is straight.
    const auto knead = [fingers, side](float time) {
        for (const Ref<SceneObject>& joint : fingers)
        {
            const float y = joint->LocalPosition().y;
            joint->SetLocalEuler(
                -side * Vec3{0.0f, 8.0f * std::sin(time * kTau + y * 3.0f), y * (22.0f - 8.0f * std::sin(time * kPi))});
        }
    };
    auto& animator = hand.Add<Animator>();
    // Speed 0 leaves the time to Co_PressIt, which sets it to three times the force, so the
    // fingers move only as the force changes.
    animator.AddState({.name = "press", .clip = knead, .speed = 0.0f, .loop = true});
    return animator;
}
} // namespace

BaseFruit& BuildSqueeze(SceneObject& root)
{
    constexpr float kLeftSide = -1.0f, kRightSide = 1.0f;
    constexpr Vec3 kClapping{-0.85f, 3.3f, -1.6f}, kResting{-2.05f, 0.3f, -0.9f};
    root.SetName("Squeeze");
    auto& game = root.Add<SqueezeIt>();
    game._handsAnimators = {AddHand(root, kLeftSide), AddHand(root, kRightSide)};
    game._handL = game._handsAnimators[0]->Object();
    game._handR = game._handsAnimators[1]->Object();
    game._handL0 = AddPose(root, "Clapping", kLeftSide, kClapping, 35.0f);
    game._handR0 = AddPose(root, "Clapping", kRightSide, kClapping, 35.0f);
    game._handL1 = AddPose(root, "Resting", kLeftSide, kResting, 20.0f);
    game._handR1 = AddPose(root, "Resting", kRightSide, kResting, 20.0f);
    // Steep at first: 0.35 s of holding already gives 0.7.
    game._pressAnimation = {{0.0f, 0.0f}, {0.35f, 0.7f}, {1.0f, 1.0f}};
    game._glass = AddGlass(root);
    // The glass must exist by now. Each kind gets its template and its juice colour together, so a
    // kobbit that passes the check in PlayableGlasses has both.
    for (int number = KOBBIT_BANANA; number <= KOBBIT_DRAGONFRUIT; ++number)
    {
        const auto kind = KobbitType(number);
        game._kobbits[kind] = Squeezable(kind);
        game._glass->_kobbitLiquidMaterials[kind] = fruit::JuiceColor(kind);
    }
    return game;
}
