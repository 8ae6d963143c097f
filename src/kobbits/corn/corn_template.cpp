/*
 * Builds the corn out of generated meshes and wires its parts together for CornObject. BuildCorn()
 * is the entry: it hangs the husk and the grains' centre side by side under one leaning object, so
 * they tilt together but the husk can drop off alone, and adds the bonus stages beside them. The
 * grains themselves are not made here; CornObject builds them from grainPrefab. Heights are
 * measured from the cob's middle, which stands kMiddleHeight above the root.
 */
#include "kobbits/corn/corn_template.hpp"

#include "art/materials.hpp"
#include "art/peel.hpp"
#include "core/layers.hpp"
#include "engine/mesh/shapes.hpp"
#include "kobbits/corn/corn_object.hpp"
#include "kobbits/corn/corn_parts.hpp"
#include "level/color_scheme.hpp"

namespace
{
using namespace corn;

constexpr float kMiddleHeight = 1.15f;
constexpr float kCoreRadius = kRadius - 0.07f;
// Half a cell beyond the top row: 1.575 + 0.175 = 1.75.
constexpr float kCoreEnd = kTopRow + kCellSize / 2.0f;
constexpr Color kSilk = Rgb(0xFFE9A8);

// Dimpled where the grains sit, which shows once a bonus stage has stripped it.
Mesh Core()
{
    Mesh core = mesh::Surface(24, 20, [](float u, float v) {
        const float height = Lerp(-kCoreEnd, kCoreEnd, v);
        return Euler(0.0f, -360.0f * u, 0.0f) * Vec3{0.0f, height, -kCoreRadius * Girth(height)};
    });
    // The grid has 24 by 20 steps for 12 columns and 10 rows of grains, so even steps round and
    // odd steps up hit the grain centres: step 3 is at -1.75 + 3 * 0.175 = -1.225, the height of
    // row 1.
    for (Vertex& vertex : core.vertices)
        if (RoundToInt(vertex.uv.x * 24.0f) % 2 == 0 && RoundToInt(vertex.uv.y * 20.0f) % 2 == 1)
            vertex.color = Rgb(0xD9A078);
    // Both caps start at the girth of the tube's ends, so no gap shows.
    const float top = kCoreRadius * Girth(kCoreEnd), bottom = kCoreRadius * Girth(-kCoreEnd);
    core += mesh::Lathe({{top, kCoreEnd}, {top * 0.72f, kCoreEnd + 0.16f}, {0.0f, kCoreEnd + 0.28f}}, 24, 2);
    return core += mesh::Lathe({{0.0f, -kCoreEnd - 0.15f}, {bottom, -kCoreEnd}}, 24);
}

// The tiny grains at the tip, which take no part in the game.
Mesh Tip()
{
    const Mesh bead = mesh::Sphere(1.0f, 8);
    return bead.Scaled(0.125f).Moved({0.0f, kCoreEnd + 0.07f, -0.36f}).Ringed(10) +
           bead.Scaled(0.105f).Moved({0.09f, kCoreEnd + 0.21f, -0.16f}).Ringed(6);
}

Mesh Silk()
{
    const auto strand = [](float reach, float height) {
        // Rises to its full height at 0.7 of the reach and then droops to three quarters of it.
        const Spline path({{0.0f, 0.0f, 0.0f},
                           {reach * 0.3f, height * 0.8f, 0.0f},
                           {reach * 0.7f, height, 0.0f},
                           {reach, height * 0.75f, 0.0f}});
        return mesh::Sweep(
            path, [](float along) { return Lerp(0.035f, 0.012f, along); }, 5, 7);
    };
    return (strand(0.3f, 0.2f).Ringed(5) + strand(0.16f, 0.3f).Ringed(3))
        .Moved(kUp * (kCoreEnd + 0.22f))
        .Painted(kSilk);
}

Mesh Stalk()
{
    const std::vector<Vec2> outline{{0.0f, -0.72f}, {0.19f, -0.69f}, {0.21f, -0.45f},
                                    {0.3f, -0.24f}, {0.58f, -0.08f}, {0.6f, 0.03f}};
    return mesh::Lathe(outline, 16, 2).Moved(kUp * -kCoreEnd);
}

Color Veined(float across, float along)
{
    // Reaches 1 at 0 and 2/3 across, and 0 at 1/3 and 1.
    const float vein = 0.5f + 0.5f * std::cos(across * kPi * 3.0f);
    // On the middle line the share is 0.7 where `along` is 0 and 1.05 where it is 1; on the edge
    // it is -0.1 and 0.25.
    return Lerp(Rgb(0x9CBFA8), Color{1.35f, 1.12f, 1.0f},
                0.35f * vein + 0.35f * along + 0.45f * (1.0f - std::pow(across, 4.0f)) - 0.1f);
}

// The leaves overlap, and the first to be peeled lies outermost.
PeelShape Leaf(int leaf)
{
    std::vector<Vec2> outline{{0.2f, -2.15f}, {0.68f, -1.85f}, {0.88f, -1.2f}, {0.92f, -0.2f},
                              {0.89f, 0.8f},  {0.73f, 1.65f},  {0.4f, 2.15f},  {0.2f, 2.6f - 0.1f * (leaf % 2)}};
    // Leaf 0 is moved out by 0.15 and leaf 5 by 0.025, so each lies outside the next.
    for (Vec2& point : outline)
        point.x += 0.025f * (CornLeafsObject::kLeafCount - leaf);
    return {
        .outline = outline,
        .degrees = 88.0f,
        .width = {{0.0f, 0.9f}, {0.45f, 1.0f}, {0.8f, 0.8f}, {1.0f, 0.05f}},
        .thickness = 0.012f,
        .peeled = {{0.0f, 0.0f}, {0.6f, 0.68f}, {1.0f, 0.98f}},
        .bendLength = 1.7f,
        .bendDegrees = 150.0f,
        .curl = 10.0f,
        .outside = Veined,
        .inside = Rgb(0xD5F09A),
        .rim = Rgb(0x9AD463),
        .columns = 6,
        .rows = 26,
    };
}

CornLeafsObject& BuildHusk(SceneObject& root)
{
    auto& husk = root.Add<CornLeafsObject>();
    husk.rigidbody = root.Add<FallingBody>();
    // Starts and ends at 0, so the leaf is back where it was let go.
    husk.leafsIdleAnimation = {{0.0f, 0.0f}, {0.15f, 14.0f}, {0.4f, -7.0f}, {0.7f, 3.0f}, {1.0f, 0.0f}};
    for (int leaf = 0; leaf < CornLeafsObject::kLeafCount; ++leaf)
    {
        const PeelShape shape = Leaf(leaf);
        MeshRenderer& blade =
            AddPeel(root, "Leaf", shape, SharedMaterial(KobbitMaterial::cornSkin), materials::Matte());
        blade.Object().SetLocalEuler(kUp * (-60.0f * (leaf + 1))); // in front when its turn comes
        auto& animator = blade.Object().Add<Animator>();
        // With a speed of 0 the clip does not run by itself; the time passed to Play() alone
        // decides how far the leaf is open.
        animator.AddState({.name = "open leaf", .clip = PeelClip(blade, shape), .speed = 0.0f});
        husk.leafsAnimator.push_back(animator);
    }
    return husk;
}

void BuildCob(CornObject& cob, SceneObject& center)
{
    // Static, so the meshes are made once and each further cob shares them.
    static const MeshPtr core = Share(Core()), tip = Share(Tip()), silk = Share(Silk()), stalk = Share(Stalk());
    SceneObject& body = AddMesh(center, "Core", core, SharedMaterial(KobbitMaterial::cornBase)).Object();
    body.SetLayer(layers::Kobbits);
    body.Add<CapsuleCollider>(kRadius - 0.12f, 2.0f * kCoreEnd + 0.6f);
    cob.tipLooks = {SharedMaterial(KobbitMaterial::cornGrain), SharedMaterial(KobbitMaterial::cornGrainHappy)};
    cob.tip = AddMesh(center, "Tip", tip, cob.tipLooks[0]);
    AddMesh(center, "Silk", silk, materials::Matte());
    AddMesh(center, "Stalk", stalk, SharedMaterial(KobbitMaterial::cornSkin));
}
} // namespace

float corn::Girth(float height)
{
    static const Curve girth{{-kCoreEnd, 0.86f}, {-1.0f, 0.99f}, {0.0f, 1.0f}, {1.0f, 0.93f}, {kCoreEnd, 0.72f}};
    return girth(height);
}

BaseFruit& BuildCorn(SceneObject& root)
{
    root.SetName("Corn");
    auto& cob = root.Add<CornObject>();
    cob.grainPrefab = BuildGrain;
    cob.radius = kRadius;
    cob.cellSize = kCellSize;
    cob.cornOpenEndAnimation = {{0.0f, 0.0f}, {0.25f, 0.7f}, {0.55f, 1.0f}, {0.75f, 0.93f}, {1.0f, 1.0f}};
    cob.completeRotateAnimation = {{0.0f, 0.0f}, {0.1f, 0.1f}, {0.4f, 0.62f}, {0.8f, 0.96f}, {1.0f, 1.0f}};
    cob.completeScaleAnimation = {{0.0f, 1.0f},   {0.04f, 0.88f}, {0.1f, 1.1f},  {0.17f, 0.93f}, {0.25f, 1.06f},
                                  {0.34f, 0.96f}, {0.45f, 1.03f}, {0.6f, 0.99f}, {1.0f, 1.0f}};

    cob.centerOpenLeafs = root.AddChild("CenterOpenLeafs", kUp * kMiddleHeight);
    cob.cornLeafsObject = BuildHusk(cob.centerOpenLeafs->AddChild("Husk"));
    cob.center = cob.centerOpenLeafs->AddChild("Center");
    // Ten rows of 0.35 from -1.575 end at +1.575, so kTopRow suits a countHeight of 10 alone.
    cob.bottomGrainPosition = cob.center->AddChild("BottomGrain", kUp * -kTopRow);
    BuildCob(cob, *cob.center);

    SceneObject& bonus = root.AddChild("BonusStages");
    cob.cornOnPipeStage = bonus.Add<CornOnPipeStage>();
    cob.cornClearGrainsStage = bonus.Add<CornClearGrains>();
    cob.cornClearGrainsStage->_centerRotating = cob.center;
    cob.popcornBonusStage = bonus.Add<CornPopcorn>();
    cob.popcornBonusStage->_centerRotating = cob.center;

    // The flame points downward, so the burner works from above the row that it heats.
    CornFlame& burner = BuildBurner(bonus.AddChild("GasBurner"));
    burner._center = cob.center;
    burner._distance = 1.6f;
    // The sum is added to both ends: the rows lie from -0.425 to 2.725 above the root, and the
    // burner may go from 0.075 to 3.225, half a unit higher.
    burner._clampHeight = Vec2{-kTopRow, kTopRow} + kMiddleHeight + 0.5f;
    burner._clampZ = -0.3f;
    cob.popcornBonusStage->_gasBurner = burner;
    return cob;
}
