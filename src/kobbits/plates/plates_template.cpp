/*
 * Builds the scene of the plates game: a yellow middle plate, a ring with eight pink ones, and a
 * slice template for each kind of fruit. BuildPlates is the entry and wires the parts into
 * CollectSlices, while AddPlate and Piece make them. Meshes and slice materials sit in
 * function-local statics, so they are built once and shared by later copies.
 */
#include "art/effects/effects.hpp"
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/graphics.hpp"
#include "kobbits/plates/collect_slices.hpp"
#include "menus/tutorials/tutorial_templates.hpp"

namespace
{
constexpr int kPlates = 8;
constexpr float kPlateRadius = 0.76f;
constexpr float kSliceRadius = 0.65f;
constexpr Vec3 kRingCenter{0.0f, 1.0f, 0.0f};

// Seen from above, as the player sees it. Lines mark the sixths.
Mesh PlateModel(Color rim)
{
    // The dish is made around y and then stood up, so its axis ends along z, like that of the
    // plate's collider.
    const Mesh dish = mesh::Lathe(
        {{0, -0.2f}, {0.55f, -0.2f}, {kPlateRadius, -0.03f}, {0.68f, -0.04f}, {0.58f, -0.12f}, {0, -0.12f}}, 32);
    const Mesh lines = mesh::Box({0.014f, 0.01f, 0.56f}).Moved({0, -0.115f, 0.28f}).Ringed(kPlateSides);
    const Mesh edge = mesh::Torus(kPlateRadius - 0.045f, 0.045f, 32, 6).Moved({0, -0.03f, 0});
    return (dish + lines.Painted(palette::whiteShade) + edge.Painted(rim)).Turned({-90, 0, 0});
}

// A sixth of a slice, pointing up from its apex.
Mesh SixthModel()
{
    constexpr int kSteps = 6;
    std::vector<Vec2> outline{{0.0f, 0.015f}};
    for (int step = 0; step <= kSteps; ++step)
    {
        // From 29 to -29 degrees makes 58 rather than 60, which leaves a gap of 2 degrees between
        // neighbouring sixths.
        const float angle = Lerp(29.0f, -29.0f, float(step) / kSteps) * kDegToRad;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * kSliceRadius);
    }
    // The decal is a little wider than the full circle, 1.313 against 1.3, so the arc stays inside
    // the picture.
    return mesh::Extrude(outline, 0.16f, 0.012f).WithDecal({}, kSliceRadius * 2.02f);
}

Template<KobbitSlice> Piece(KobbitType kind)
{
    return [kind](SceneObject& root) -> KobbitSlice& {
        static const MeshPtr shape = Share(SixthModel());
        static std::map<KobbitType, MaterialPtr> looks;
        MaterialPtr& look = looks[kind];
        if (!look)
            look = Share(Material{.mainTex = fruit::CrossSection(kind), .gloss = 0.3f});

        root.SetName("Piece");
        root.SetLocalPosition(kRingCenter);
        auto& piece = root.Add<KobbitSlice>();
        piece._kobbit = kind;
        // look is copied into the closure, so the template keeps the material alive; shape is
        // static and needs no capture.
        piece._slicePrefab = [look](SceneObject& sixth) -> SceneObject& {
            sixth.Add<MeshRenderer>(shape, look);
            sixth.AddChild("Face", {0.0f, 0.4f, -0.1f}).Add<SpriteRenderer>(FaceTexture(Mood::Smile), Vec2{0.3f});
            return sixth;
        };
        return piece;
    };
}

SceneObject& AddTick(SceneObject& parent)
{
    static const MeshPtr tick =
        Share((mesh::Cylinder(0.19f, 0.06f, 0.02f, 16).Turned({90, 0, 0}).Painted(palette::green) +
               mesh::Tube({{-0.1f, 0.0f, -0.04f}, {-0.03f, -0.07f, -0.04f}, {0.1f, 0.08f, -0.04f}}, 0.028f)));
    return AddMesh(parent, "Tick", tick, materials::Matte(), {0.5f, -0.5f, -0.25f}).Object();
}

KobbitCircle& AddPlate(SceneObject& plates)
{
    static const MeshPtr model = Share(PlateModel(palette::pink));
    SceneObject& object = AddMesh(plates, "Plate", model, materials::Matte()).Object();
    object.Add<CylinderCollider>(kPlateRadius, 0.2f, ColliderAxis::Z);
    auto& plate = object.Add<KobbitCircle>();

    // The tick comes on with the splash, when the plate is full.
    SceneObject& splash = object.AddChild("Splash");
    splash.SetActive(false);
    plate._completeParticle = effects::JuiceSplash(splash);
    plate._completeParticle->settings.box = {0.4f, 0.4f, 0.0f};
    plate._completeParticle->settings.duration = 2.0f;
    plate._checkMark = AddTick(splash);

    SceneObject& words = object.AddChild("Compliment", {0.0f, 0.0f, -0.5f});
    // Zero scale hides the words until something scales them up.
    words.SetLocalScale(kZero);
    plate._complementText = words.Add<WorldText>("good!", 0.3f);
    plate._complementText->outline = 0.14f;
    plate._complementText->outlineColor = palette::ink;
    return plate;
}
} // namespace

BaseFruit& BuildPlates(SceneObject& root)
{
    static const MeshPtr middle = Share(PlateModel(palette::yellow).Scaled({1.15f, 1.15f, 1.0f}));
    root.SetName("Plates");
    auto& game = root.Add<CollectSlices>();
    game._plateCenter = AddMesh(root, "Middle", middle, materials::Matte(), kRingCenter).Object();
    game._plates = root.AddChild("Ring", kRingCenter);
    game._tutorHand = BuildSliceTutorHand;
    for (int plate = 0; plate < kPlates; ++plate)
        game._kobbitCircles.emplace_back(AddPlate(*game._plates));
    // This relies on the kinds from banana to dragonfruit having consecutive values, as every
    // number between them is cast to a kind.
    for (int kind = KOBBIT_BANANA; kind <= KOBBIT_DRAGONFRUIT; ++kind)
        game._kobbitSlicePrefabs[KobbitType(kind)] = Piece(KobbitType(kind));
    return game;
}
