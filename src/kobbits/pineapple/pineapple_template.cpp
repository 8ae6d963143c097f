/*
 * Builds the pineapple: four barrel slices with a leafy head, a foot, a shadow and the effects for
 * the finale. The skin comes from formulas: OnSkin gives a point on the barrel, and Diamond and
 * SliceModel lay surfaces over it. Heights are measured from the middle of the stack and baked
 * into the meshes, so the slices need no offset of their own. BuildPineapple adds the slices from
 * the top down and hands PineappleObject the slices, materials and effects.
 */
#include "art/effects/effects.hpp"
#include "art/faces.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "kobbits/pineapple/pineapple_object.hpp"
#include "level/color_scheme.hpp"

namespace
{
constexpr int kSlices = 4;
constexpr float kSliceHeight = 0.74f;
constexpr float kTop = kSlices * kSliceHeight / 2.0f;
constexpr float kRadius = 1.38f;
constexpr float kSideAngle = PineappleSliceObject::kSideAngle;
constexpr Color kSkin = Rgb(0xFFCB45);
constexpr Color kGrooves = Rgb(0xE08F26);

float RadiusAt(float y)
{
    // The radius is 1.38 at the middle and shrinks by a fifth, to about 1.10, at both ends.
    return kRadius * (1.0f - 0.2f * (y / kTop) * (y / kTop));
}

// A point on the barrel, whose side 0 faces the player.
Vec3 OnSkin(float degrees, float y, float lift)
{
    // Makes the round barrel slightly six-sided: the radius is 2.5% smaller at the middle of a
    // side (0, 60, ...) and 2.5% larger at a corner (30, 90, ...).
    const float corners = -0.025f * std::cos(6.0f * degrees * kDegToRad);
    return Euler(0.0f, -degrees, 0.0f) * Vec3{0.0f, y, -RadiusAt(y) * (1.0f + corners) - lift};
}

// The skin is quilted with diamonds. Those on a seam are cut in two, and their halves are the marks.
Mesh Diamond(float degrees, float y, float from, float to)
{
    constexpr float kFill = 0.94f;
    return mesh::Surface(6, to - from > 1.0f ? 8 : 4, [=](float u, float v) {
        // Stops just short of the tips, where the width would be zero and a whole row of points
        // would fall together.
        const float up = Lerp(from, to, v) * 0.999f;
        const float across = (u * 2.0f - 1.0f) * (1.0f - std::abs(up));
        // The bulge is 1 at the centre and falls to 0 at the rim, so the lift runs from 0.125 down
        // to 0.015.
        const float puff = (1.0f - up * up) * (1.0f - (u * 2.0f - 1.0f) * (u * 2.0f - 1.0f));
        return OnSkin(degrees + across * kFill * kSideAngle / 2.0f, y + up * kFill * kSliceHeight / 2.0f,
                      0.015f + 0.11f * puff);
    });
}

Mesh SliceModel(float y)
{
    const float bottom = y - kSliceHeight / 2.0f, top = y + kSliceHeight / 2.0f;
    const auto flesh = [](float height, float tilt) {
        return mesh::Disc(RadiusAt(height) * 1.01f).Turned({tilt, 0, 0}).Moved(kUp * height).Painted(palette::cream);
    };
    const Mesh barrel =
        mesh::Surface(36, 2, [=](float u, float v) { return OnSkin(u * 360.0f, Lerp(bottom, top, v), 0.0f); });
    // The whole diamonds sit on the corners, at 30, 90 and so on, between the marks, which are
    // centred on the sides.
    const Mesh scale = Diamond(kSideAngle / 2.0f, y, -1.0f, 1.0f).Painted(kSkin) +
                       mesh::Sphere(0.055f, 6).Moved(OnSkin(kSideAngle / 2.0f, y, 0.11f)).Painted(palette::brown);
    return barrel.Painted(kGrooves) + scale.Ringed(6) + flesh(top, 90.0f) + flesh(bottom, -90.0f);
}

Mesh Cap(float height)
{
    const float radius = RadiusAt(kTop) + 0.03f;
    return mesh::Lathe(
        {{radius, 0.0f}, {radius * 0.9f, height * 0.42f}, {radius * 0.6f, height * 0.84f}, {0.0f, height}}, 28, 3);
}

Mesh HeadModel()
{
    const auto leaves = [](int count, float length, float lean, float yaw, Color color) {
        const Mesh blade = mesh::Lathe({{0, 0}, {0.19f, length * 0.15f}, {0.22f, length * 0.45f}, {0, length}}, 8, 2)
                               .Scaled({0.4f, 1.0f, 1.0f});
        return blade.Bent(lean / length * 1.3f)
            .Turned({0, 0, -lean * 0.35f})
            .Moved({0.16f, 0.85f, 0})
            .Ringed(count)
            .Turned({0, yaw, 0})
            .Painted(color);
    };
    // The second ring is yawed by 30 degrees, half of the 60 between its leaves, so it fills the
    // gaps of the first. The leaves start at 0.85, below the cap's tip at 1.0, which hides their
    // roots.
    const Mesh crown = leaves(6, 1.25f, 62.0f, 0.0f, palette::forest) + leaves(6, 1.5f, 32.0f, 30.0f, palette::green) +
                       leaves(3, 1.75f, 9.0f, 10.0f, palette::lime);
    return Cap(1.0f).Painted(kSkin).WithDecal({0.0f, 0.42f}, 1.15f) + crown.Untextured();
}

// The head rides on the top slice, but keeps looking at the player.
class PineappleHead : public Component
{
    // This is the world rotation, so it cancels the turn inherited from the slice. The late pass
    // comes after turns made in the same frame's update.
    void OnLateUpdate() override { Object().SetRotation({}); }
};

struct SliceMeshes
{
    MeshPtr body, topMark, bottomMark;
};

PineappleSliceObject& AddSlice(SceneObject& stack, int index)
{
    static const MaterialPtr unmarked = materials::Toon(kSkin);
    static SliceMeshes cache[kSlices];
    const float top = kTop - float(index) * kSliceHeight, middle = top - kSliceHeight / 2.0f;
    SliceMeshes& meshes = cache[index];
    // The barrel's radius changes with height, so each index has its own meshes. They are built
    // once and shared by later pineapples. A top mark is the lower half of a diamond and a bottom
    // mark the upper half, so the marks of two neighbours meet at their seam as one diamond.
    if (!meshes.body)
        meshes = {Share(SliceModel(middle)), Share(Diamond(0.0f, top, -1.0f, 0.0f)),
                  Share(Diamond(0.0f, top - kSliceHeight, 0.0f, 1.0f))};

    SceneObject& object = AddMesh(stack, "Slice", meshes.body, materials::Glossy()).Object();
    auto& slice = object.Add<PineappleSliceObject>();
    for (int side = 0; side < PineappleSliceObject::kSides; ++side)
    {
        SceneObject& face = object.AddChild("Side");
        // One mesh serves all six sides, as the child carries the angle. The slice's own turn adds
        // to it: on side 1 (60 degrees), face 5 (300 degrees) is the one in front.
        face.SetLocalEuler(kUp * (float(side) * kSideAngle));
        slice.rendererTop[side] = AddMesh(face, "Top", meshes.topMark, unmarked);
        slice.rendererBottom[side] = AddMesh(face, "Bottom", meshes.bottomMark, unmarked);
    }
    SceneObject& trigger = object.AddChild("Trigger", kUp * middle);
    trigger.SetLayer(layers::Kobbit);
    // The collider is 0.09 taller than the slice, so it reaches 0.045 past each seam and leaves
    // less of a gap when the slices are apart.
    trigger.Add<CylinderCollider>(kRadius + 0.1f, kSliceHeight + 0.09f);
    trigger.Add<PineappleSliceTrigger>().pineappleSlice = slice;
    return slice;
}
} // namespace

BaseFruit& BuildPineapple(SceneObject& root)
{
    static const MeshPtr head = Share(HeadModel());
    static const MeshPtr foot = Share(Cap(0.42f).Turned({180, 0, 0}).Painted(kGrooves));
    root.SetName("Pineapple");
    auto& pineapple = root.Add<PineappleObject>();
    SceneObject& stack = root.AddChild("Stack", kUp * 0.6f);
    stack.SetLocalScale(Vec3{0.86f});
    for (int index = 0; index < kSlices; ++index)
        pineapple.slices.emplace_back(AddSlice(stack, index));
    // Head and foot are children of the first and last slices, so they move along when the stack
    // opens or closes.
    AddMesh(pineapple.slices.front()->Object(), "Head", head, FaceMaterial(Mood::Smile), kUp * kTop)
        .Object()
        .Add<PineappleHead>();
    AddMesh(pineapple.slices.back()->Object(), "Foot", foot, materials::Glossy(), kUp * -kTop);
    stack.AddChild("Shadow", kUp * (-kTop - 0.7f)).Add<BlobShadow>(1.6f, 0.0f).normal =
        Normalized(Vec3{0.0f, 1.0f, -0.15f});

    using enum KobbitMaterial;
    pineapple.placeMaterials = {SharedMaterial(pineapplePlace1), SharedMaterial(pineapplePlace2),
                                SharedMaterial(pineapplePlace3)};
    const auto addFinale = [&](effects::Effect effect, Vec3 position, Color color, float scale) {
        SceneObject& object = stack.AddChild("Finale", position);
        object.SetActive(false);
        pineapple.completeParticles.emplace_back(effect(object, color, scale));
    };
    // The splashes go to the seams at heights 0.74, 0 and -0.74, alternately left and right. They
    // come before the stars in completeParticles.
    for (int seam = 1; seam < kSlices; ++seam)
        addFinale(effects::JuiceSplash, {seam % 2 ? -0.9f : 0.9f, kTop - float(seam) * kSliceHeight, -1.2f},
                  palette::yellow, 1.2f);
    addFinale(effects::Stars, {0.0f, 0.0f, -1.6f}, palette::white, 2.0f);
    return pineapple;
}
