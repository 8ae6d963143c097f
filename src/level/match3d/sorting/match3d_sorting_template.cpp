/*
 * Builds the scene for both sorting modes: the table, three plate positions, the hint and the
 * closing rays. The plates themselves are not made here; the game gets a template that runs
 * BuildPlate for each one it asks for. Every plate comes with a bowl, its colliders and two hidden
 * indicators, one with a single number and one with up to three wants. The indicators hang under a
 * shared object beside the plates, and each keeps a link to its plate.
 */
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "art/widgets.hpp"
#include "core/layers.hpp"
#include "engine/mesh/shapes.hpp"
#include "level/match3d/sorting/match3d_sorting.hpp"
#include "level/match3d/table_template.hpp"

namespace
{
constexpr match3d::TablePlan kTable{-10.45f, -4.95f, -7.5f, -9.8f, Rgb(0xFFE2B4), palette::tan};
// The bowls reach from -6.23 to -5.07 in z, inside the far edge at -4.95 and clear of the first
// fruit row at -7.5.
constexpr float kPlateRow = -5.65f;
// A bowl is 1.16 wide, so neighbours stand 0.09 apart. The queue does not use this but the game's
// _plateOffset.
constexpr float kPlateGap = 1.25f;
constexpr float kBowlRadius = 0.58f;
constexpr float kBowlHeight = 0.3f;
constexpr int kFenceSides = 8;
constexpr Color kChipColor = palette::white.WithAlpha(0.8f); // a fruit may roll under one

// In canvas units.
constexpr Vec2 kChipSize{226.0f, 108.0f};
constexpr float kChipDrop = 190.0f; // under the plate's centre

// White inside, with a blue rim and a dotted outside.
const MeshPtr& BowlMesh()
{
    static const MeshPtr model = [] {
        const Mesh outside =
            mesh::Lathe({{0, 0}, {0.3f, 0}, {0.32f, 0.04f}, {0.48f, 0.13f}, {0.56f, kBowlHeight}}, 24, 2);
        const Mesh inside =
            mesh::Lathe({{0.53f, kBowlHeight}, {0.44f, 0.14f}, {0.28f, 0.07f}, {0.0f, 0.06f}}, 24, 2)
                .Painted([](const Vertex& vertex) {
                    // Shades by height: the floor at 0.06 has the full tint, and a point at 0.14
                    // is about 57 percent of the way to white.
                    return Lerp(Rgb(0xDDEBFF), palette::white, InverseLerp(0.06f, 0.2f, vertex.position.y));
                });
        // The tube spans the radii 0.50 to 0.58, which hides the gap between the outer wall's edge
        // at 0.56 and the inner one's at 0.53.
        const Mesh rim = mesh::Torus(kBowlRadius - 0.04f, 0.04f, 32, 6).Moved(kUp * kBowlHeight);
        // Centred just inside the wall, which is about 0.496 from the axis at this height, so that
        // only a part stands out.
        const Mesh dots = mesh::Sphere(0.04f, 6).Moved({0.485f, 0.165f, 0.0f}).Ringed(10);
        return Share((outside + rim).Painted(palette::blue) + inside + dots);
    }();
    return model;
}

// A floor and a tall fence that only taken fruit meets, so that no pile spills.
void AddPileColliders(SceneObject& plate)
{
    SceneObject& pile = plate.AddChild("Pile");
    pile.SetLayer(layers::FruitNonActive);
    // The top of this floor lies at 0.5 - 0.39 = 0.11.
    pile.Add<BoxCollider>(Vec3{1.4f, 1.0f, 1.4f}, kUp * -0.39f);
    for (int side = 0; side < kFenceSides; ++side)
    {
        SceneObject& fence = pile.AddChild("Fence");
        fence.SetLocalEuler(kUp * (360.0f * float(side) / kFenceSides));
        // The inner faces stand 0.49 from the centre. Eight sides at that distance need a width of
        // about 0.41 each, so 0.6 overlaps at the corners and leaves no gap. Without friction a
        // fruit slides down instead of hanging on the fence.
        fence.Add<BoxCollider>(Vec3{0.6f, 16.0f, 0.24f}, Vec3{0.0f, 7.5f, 0.61f}).friction = 0.0f;
    }
}

template <class Indicator>
Indicator& AddIndicator(SceneObject& screens, SceneObject& plate)
{
    // Under the screens and not under the plate: a canvas needs a parent that stays at the origin,
    // and plates slide.
    SceneObject& canvas = screens.AddChild("IndicatorCanvas");
    canvas.SetActive(false);
    SceneObject& object = AddRect(match3d::MakeCanvas(canvas), "Indicator", {.anchor = Vec2{0.0f}});
    auto& indicator = object.Add<Indicator>();
    indicator._canvas = canvas.Get<Canvas>();
    indicator._rectTransform = object.Get<Rect>();
    indicator._plate = plate;
    return indicator;
}

// A pill with room for a picture on the left and a number on the right.
SceneObject& AddChip(SceneObject& indicator, float x)
{
    Image& chip = widgets::Box(indicator, "Chip", place::Center({x, -kChipDrop}, kChipSize), kChipColor, 50.0f);
    chip.outline = 5.0f;
    chip.outlineColor = palette::ink;
    return chip.Object();
}

// One picture for each kind, all on the same spot and all hidden, so no more than one should be
// switched on at a time.
std::vector<Ref<BaseFruit>> AddPictures(SceneObject& chip)
{
    std::vector<Ref<BaseFruit>> tags;
    for (int number = 0; number < fruit::kCount; ++number)
    {
        const auto kind = KobbitType(number);
        SceneObject& picture =
            widgets::Picture(chip, "Picture", fruit::Picture(kind), place::Center({-56, 0}, Vec2{92.0f})).Object();
        picture.SetActive(false);
        tags.push_back(picture.Add<BaseFruit>());
        tags.back()->kobbitType = kind;
    }
    return tags;
}

Text& AddNumber(SceneObject& chip, float fontSize)
{
    // Reaches from -12 to 104 in x, beside the picture, which ends at -10.
    return widgets::Paragraph(chip, "Number", "", fontSize, place::Center({46, 0}, {116, 90}));
}

Match3dPlate& BuildPlate(SceneObject& root, SceneObject& screens)
{
    root.SetName("Plate");
    auto& plate = root.Add<Match3dPlate>();
    match3d::AddPlateColliders(root, Vec2{kBowlRadius}, kBowlHeight);
    AddPileColliders(root);
    AddMesh(root, "Bowl", BowlMesh(), materials::Glossy());
    root.Add<BlobShadow>(0.85f, 0.0f);
    // Inside the fence, which goes up to 15.5, so what falls from here lands in the bowl.
    plate.fallPoint = root.AddChild("FallPoint", kUp * 1.4f);

    // Nothing here says which mode the plate will serve, so it gets both indicators.
    auto& percent = AddIndicator<Match3dPercentIndicator>(screens, root);
    SceneObject& percentChip = AddChip(percent.Object(), 0.0f);
    percent._bg = AddPictures(percentChip);
    percent._label = AddNumber(percentChip, 50.0f);
    plate._indicatorPercent = percent;

    auto& collect = AddIndicator<Match3dCollectIndicator>(screens, root);
    // The order of the columns is the order of the wants: the second goes 246 units to the left,
    // the third as far to the right.
    for (const float column : {0.0f, -1.0f, 1.0f}) // a lone want sits in the middle
    {
        SceneObject& chip = AddChip(collect.Object(), column * (kChipSize.x + 20.0f));
        auto& item = chip.Add<Match3dCollectingIndicatorItem>();
        item._baseFruits = AddPictures(chip);
        // The three lists run in parallel: one index stands for the same chip in each.
        collect._collectingIndicators.push_back(item);
        collect._labels.push_back(AddNumber(chip, 72.0f));
        collect._iconDone.push_back(
            widgets::Mark(chip, "Tick", icons::Tick, place::Center({46, 0}, Vec2{80.0f}), palette::green).Object());
    }
    plate._indicatorCollect = collect;
    return plate;
}
} // namespace

Match3dSorting& BuildMatch3dSorting(SceneObject& root)
{
    auto& game = root.Add<Match3dSorting>();
    match3d::BuildTable(game, kTable);
    // Their number also limits the plates when each kind has its own; InitSorting makes none
    // beyond it.
    for (const float column : {-1.0f, 0.0f, 1.0f})
        game._platesPos.push_back(root.AddChild("PlatePosition", {column * kPlateGap, 0.0f, kPlateRow}));
    // The queue's front plate stands in the middle, and the others wait to its right.
    game._strtPlateWp = game._platesPos[1];
    // The "Indicators" object is made once, with the lambda, and all plates share it.
    game._plate = [&screens = root.AddChild("Indicators")](SceneObject& plate) -> Match3dPlate& {
        return BuildPlate(plate, screens);
    };
    game._tutorial = match3d::BuildHint(root);
    match3d::AddRays(root, {0.0f, 1.1f, 1.5f}); // out of sight from above the table
    return game;
}
