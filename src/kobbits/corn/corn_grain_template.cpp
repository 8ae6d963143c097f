/*
 * Assembles a corn grain from a rounded kernel, a face patch, a hidden popcorn shape and a streak
 * for the flight. Meshes and the lists of bad looks are built once and shared, while the flight
 * clips are made for each grain with a throw of their own. The parts sit in three levels: the root
 * carries the collider and is scaled by CornGraneObject, the seat fits the picture to the ear's
 * outline, and the model is moved by the clips. This way the three don't overwrite each other's
 * changes.
 */
#include "art/faces.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "engine/math/rng.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/ui/graphics.hpp"
#include "kobbits/corn/corn_parts.hpp"
#include "level/color_scheme.hpp"

namespace
{
constexpr Vec3 kHalfSize{0.2f, 0.182f, 0.14f};
constexpr float kSquareness = 3.4f;
constexpr float kFaceSize = 0.3f;
constexpr float kFlightSeconds = 1.2f;
constexpr float kTrailSeconds = 0.22f;
constexpr int kOrderShades = 30;

// After the scheme's own six, for levels with many pairs.
constexpr std::uint32_t kMoreBadColors[] = {0xE23B3B, 0xF4F1FA, 0x55506B, 0x4FC3FF, 0x2E9E3F,
                                            0xA23BE0, 0xFFB3D1, 0x23509E, 0xB9F06B};

// How far out a point is, where 1 is the rim of a rounded square.
float Reach(Vec2 p)
{
    // (1, 0) gives 1, but (1, 1) gives 2^(1/3.4), about 1.23, where a circle would give 1.41.
    return std::pow(std::pow(std::abs(p.x), kSquareness) + std::pow(std::abs(p.y), kSquareness), 1.0f / kSquareness);
}

float Bulge(float reach)
{
    // 1 in the middle, about 0.52 at reach 0.9 and 0 at the rim. Beyond the rim the clamp keeps
    // the root's argument from going negative.
    return std::sqrt(1.0f - std::pow(Clamp01(reach), 3.0f));
}

// A plump cushion that faces -z.
Mesh Kernel()
{
    const std::vector<Vec2> outline{{0.0f, -1.3f},       {0.75f, -0.8f},      {1.0f, 0.0f},
                                    {0.9f, Bulge(0.9f)}, {0.6f, Bulge(0.6f)}, {0.0f, 1.0f}};
    const auto square = [](Vec3 p) {
        const float reach = Reach(Vec2(p));
        // Pushes a point outward until its Reach equals its old distance from the axis: (0.71,
        // 0.71) on the rim goes to about (0.82, 0.82). This is why Face can follow the surface
        // with the same Bulge. On the axis the reach is 0, and the division is skipped.
        return Vec3(reach > 0.0f ? Vec2(p) * (Length(Vec2(p)) / reach) : Vec2(p), p.z) * kHalfSize;
    };
    return mesh::Lathe(outline, 16).Turned({-90.0f, 0.0f, 0.0f}).Deformed(square).Painted([](const Vertex& vertex) {
        return Lerp(Rgb(0xF2D2B8), palette::white, -vertex.position.z / kHalfSize.z * 1.6f);
    });
}

Mesh Face()
{
    return mesh::Surface(4, 4, [](float u, float v) {
        const Vec2 p = (Vec2{u, v} - 0.5f) * kFaceSize;
        // Lies 0.012 in front of the kernel, so that the two surfaces don't compete for the same
        // depth.
        return Vec3(p, -kHalfSize.z * Bulge(Reach(p / Vec2(kHalfSize))) - 0.012f);
    });
}

Mesh Popcorn()
{
    const Mesh puff = mesh::Sphere(1.0f, 7).Painted(Rgb(0xFFFBEE));
    return puff.Scaled(0.115f).Moved({0.11f, 0.0f, 0.0f}).Ringed(3).Turned({80.0f, 0.0f, 0.0f}) +
           puff.Scaled(0.125f).Moved({0.0f, 0.02f, -0.08f}) +
           puff.Scaled(0.085f).Moved({0.06f, -0.1f, 0.03f}).Painted(palette::yellowShade);
}

// One unit long, behind a grain that flies along +y. It is a mesh and not a ribbon, since a bonus stage can have the
// whole cob in the air.
Mesh Streak()
{
    return mesh::Lathe({{0.0f, -1.0f}, {0.1f, 0.0f}}, 6).Painted([](const Vertex& vertex) {
        return palette::cream.WithAlpha(0.9f + 0.8f * vertex.position.y);
    });
}

std::vector<MaterialPtr> BadMaterials()
{
    using enum KobbitMaterial;
    std::vector<MaterialPtr> looks;
    // The bad type is the index into this list, so the order matters. There are 15 entries in the
    // end, and InitSick gives higher types the last one.
    for (const auto each :
         {cornGrainBad1, cornGrainBad2, cornGrainBad3, cornMatch2Bad1, cornMatch2Bad2, cornMatch2Bad3})
        looks.push_back(SharedMaterial(each));
    for (const std::uint32_t rgb : kMoreBadColors)
        looks.push_back(materials::Toon(Rgb(rgb)));
    return looks;
}

// Most levels use the first few, so those differ the most.
std::vector<MaterialPtr> OrderShades()
{
    std::vector<MaterialPtr> shades;
    // The blend is 0, 0.2, 0.33 and 0.43 for the first four and 0.88 for the last, so the steps
    // shrink.
    for (int order = 0; order < kOrderShades; ++order)
        shades.push_back(materials::Toon(Lerp(Rgb(0xC9A0F0), palette::berryShade, order / (order + 4.0f))));
    return shades;
}

void BuildOrderMark(SceneObject& root, int order)
{
    // Orders count from 0 and the marks from 1. From order 9 on, the number has two digits and is
    // set smaller.
    auto& mark = root.Add<WorldText>(std::to_string(order + 1), order < 9 ? 0.26f : 0.21f);
    mark.outline = 0.11f;
    mark.outlineColor = palette::ink;
}

// Fits a grain's picture to the ear's outline at the height that it has now.
class CornGrainSeat final : public Component
{
    void OnLateUpdate() override
    {
        const SceneObject& grain = *Object().Parent();
        const float height = grain.LocalPosition().y;
        // Nothing is done while the height stays the same; the empty optional differs from any
        // number, so the first pass gets through. A struck grain is left alone, since its flight
        // is drawn in the seat's space.
        if (grain.GetLayer() == layers::Struck || std::exchange(_height, height) == height)
            return;
        const float girth = corn::Girth(height);
        Object().SetLocalPosition(kForward * corn::kRadius * (1.0f - girth));
        // The outline's slope gives the tilt: a girth of 1.0 just below and 0.95 just above makes
        // 0.05 * 170 = 8.5 degrees.
        Object().SetLocalEuler(kRight * ((corn::Girth(height - 0.1f) - corn::Girth(height + 0.1f)) * 170.0f));
        Object().SetLocalScale({Lerp(girth, 1.0f, 0.2f), 1.0f, 1.0f});
    }

    std::optional<float> _height;
};

// Thrown outward and up, to fall out of the picture.
AnimationClip Flight(SceneObject& model, SceneObject& trail, float startScale, float endScale)
{
    static Rng rng;
    const Vec3 velocity{rng.Float(1.2f, 2.8f) * (rng.Value() < 0.5f ? -1.0f : 1.0f), rng.Float(3.0f, 5.5f), 0.0f};
    const auto placeAt = [velocity](float seconds) {
        // With an upward speed of 4.5 it peaks at 0.56 after 0.25 seconds, is level again at 0.5,
        // and is 7.56 below its start when the clip ends. The last term brings it up to 1.3 toward
        // -z.
        return velocity * seconds - Vec3{0.0f, 9.0f * seconds * seconds, 1.3f * (1.0f - std::exp(-6.0f * seconds))};
    };
    return [&model, &trail, placeAt, velocity, startScale, endScale](float t) {
        const float seconds = t * kFlightSeconds;
        const Vec3 place = placeAt(seconds);
        const Vec3 travel = place - placeAt(std::max(0.0f, seconds - kTrailSeconds));
        trail.SetLocalPosition(place);
        trail.SetLocalRotation(FromToRotation(kUp, travel));
        trail.SetLocalScale({1.0f, Length(travel) + 0.01f, 1.0f});
        trail.SetActive(t < 0.9f);
        model.SetLocalPosition(place);
        model.SetLocalEuler(kForward * (velocity.x * seconds * -150.0f));
        // Reaches endScale after a twelfth of the clip, 0.1 seconds, and shrinks to nothing over
        // the last 15 percent.
        model.SetLocalScale(Lerp(startScale, endScale, t * 12.0f) * SmoothStep(1.0f, 0.85f, t));
        model.SetActive(t < 1.0f);
    };
}

void AddClips(Animator& animator, SceneObject& model, SceneObject& trail)
{
    const auto shiver = [&model](float t) {
        model.SetLocalPosition(kForward * (-0.03f - 0.015f * std::sin(kTau * t)));
        model.SetLocalEuler(kForward * (4.0f * std::sin(2.0f * kTau * t)));
    };
    const auto dance = [&model](float t) {
        model.SetLocalPosition(kForward * (-0.035f * std::abs(std::sin(kTau * t))));
        model.SetLocalEuler(kForward * (9.0f * std::sin(kTau * t)));
    };
    // CornGraneObject uses these names, so the strings must match there. Both loops run through
    // whole turns of the sine, and so close without a jump.
    animator.AddState({.name = "idle"});
    animator.AddState({.name = "GrainBad", .clip = shiver, .length = 1.6f, .loop = true});
    animator.AddState({.name = "dance", .clip = dance, .length = 0.9f, .loop = true});
    animator.AddState({.name = "CornGrainFlight", .clip = Flight(model, trail, 1.0f, 1.1f), .length = kFlightSeconds});
    animator.AddState(
        {.name = "PopCornGrainFlight", .clip = Flight(model, trail, 0.3f, 1.15f), .length = kFlightSeconds});
    animator.OnTrigger("dance", "dance", {"idle", "dance"});
}
} // namespace

CornGraneObject& corn::BuildGrain(SceneObject& root)
{
    static const MeshPtr kernel = Share(Kernel()), face = Share(Face()), popcorn = Share(Popcorn());
    static const MeshPtr streak = Share(Streak());
    static const std::vector<MaterialPtr> badMaterials = BadMaterials(), orderShades = OrderShades();

    root.SetName("CornGrain");
    auto& grain = root.Add<CornGraneObject>();
    grain.sphereCollider = root.Add<SphereCollider>(0.165f);
    grain.growAnimation = {{0.0f, 0.0f}, {0.55f, 1.25f}, {0.8f, 0.95f}, {1.0f, 1.0f}};
    grain.fryAnimation = {{0.0f, 1.0f}, {0.4f, 1.3f}, {1.0f, 1.0f}};
    grain.normMaterial = SharedMaterial(KobbitMaterial::cornGrain);
    grain.happyMaterial = SharedMaterial(KobbitMaterial::cornGrainHappy);
    grain.badMaterials = badMaterials;
    grain.badMaterialsGradient = orderShades;
    grain.smileSprite = FacePatchMaterial(Mood::Smile);
    grain.sickSprite = FacePatchMaterial(Mood::Sad);
    grain.flySprite = FacePatchMaterial(Mood::Surprised);
    grain.frySprite = FacePatchMaterial(Mood::Laugh);
    grain.danceSprite = FacePatchMaterial(Mood::Happy);
    grain.growSprite = FacePatchMaterial(Mood::Grin);
    grain.fear1Sprite = FacePatchMaterial(Mood::Worried);

    SceneObject& seat = root.AddChild("Seat");
    seat.Add<CornGrainSeat>();
    grain.renderer = AddMesh(seat, "Model", kernel, grain.normMaterial);
    SceneObject& model = grain.renderer->Object();
    grain.smileSpriteRenderer = AddMesh(model, "Face", face, grain.smileSprite);
    grain.dotsRoot = model.AddChild("Dots", kForward * (-kHalfSize.z - 0.01f));
    grain.orderMark = BuildOrderMark;
    // A child of the model, so that it flies along. For the same reason DeleteAsPopCorn turns off
    // the kernel's renderer and not the model itself.
    grain.popCorn = AddMesh(model, "Popcorn", popcorn, materials::Matte()).Object();
    grain.popCorn->SetActive(false);
    // Hangs under the seat and not the model, because Flight places, turns and stretches the
    // streak separately.
    MeshRenderer& trail = AddMesh(seat, "Trail", streak, materials::Unlit());
    trail.order = -1; // all in one call, under the faces
    grain.trails = trail.Object();
    grain.trails->SetActive(false);
    grain.grainAnimation = root.Add<Animator>();
    AddClips(*grain.grainAnimation, model, *grain.trails);
    return grain;
}
