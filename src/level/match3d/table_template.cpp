/*
 * Builds the parts that the match tables have in common. BuildTable fills a field with a fruit
 * template for each kind, the corners of the spawn grid, six walls, the cloth and the rails. No
 * fruit is made at that point: BuildFruit runs when the field uses a template, and reads the
 * field's state only then. The other functions add a canvas, the hint, a plate's colliders or the
 * rays to an object of the caller's choice.
 */
#include "level/match3d/table_template.hpp"

#include "art/backdrops.hpp"
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "art/widgets.hpp"
#include "core/layers.hpp"
#include "engine/mesh/shapes.hpp"

namespace
{
constexpr float kFruitSize = 0.64f;
constexpr int kMostDetailedFruit = 42; // more on one table get the plainer model
constexpr float kColumnGap = 0.7f;
constexpr float kTableWidth = 8.0f;
constexpr float kLidHeight = 5.5f;
constexpr float kWallThickness = 4.0f;
constexpr float kCheckSize = 0.4f;

// The side walls are fitted to the screen at this point: from here they keep a fruit on the table in view.
constexpr Vec3 kBorderSight{2.0f, 0.75f, -8.2f};

// Keeps a loose fruit's shadow on the table.
class TableShadow : public Component
{
public:
    Ref<Match3dFruit> fruit;
    Ref<BlobShadow> spot;

private:
    void OnLateUpdate() override
    {
        // The table top is at y = 0, so the drawn height is also the distance down to the shadow.
        // It is read late in the frame, after the fruit has moved.
        spot->drop = Object().DrawMatrix()[3].y;
        // No shadow once the fruit is taken or the table is hidden.
        spot->SetEnabled(fruit->IsEnabled() && fruit->field->_background->IsActive());
    }
};

Match3dFruit& BuildFruit(SceneObject& root, KobbitType kind, Match3dField& field)
{
    root.SetName(ToString(kind));
    root.SetLayer(layers::Kobbit);
    root.SetLocalScale(kFruitSize);
    auto& loose = root.Add<Match3dFruit>();
    loose._kobbitType = kind;
    loose.field = field;
    // The field must know its count before it spawns: 42 fruits still get the medium model, 43 the
    // low one.
    const auto detail = field._countStages > kMostDetailedFruit ? fruit::Detail::Low : fruit::Detail::Medium;
    loose._meshes = {fruit::AddModel(root, kind, detail)};

    // The hull comes from the low model whatever is drawn, so fruit rolls the same at either
    // detail.
    auto& collider = root.Add<HullCollider>(fruit::Model(kind, fruit::Detail::Low));
    collider.friction = 0.4f;
    collider.bounce = 0.15f;
    loose._rigidBody = root.Add<Rigidbody>();
    loose._rigidBody->drag = 0.6f;
    loose._rigidBody->angularDrag = 3.0f;

    auto& shadow = root.Add<TableShadow>();
    shadow.fruit = loose;
    shadow.spot = root.Add<BlobShadow>(0.62f, 0.0f);
    return loose;
}

// Gingham: where two tinted bands cross, the colour doubles.
Mesh Cloth(const match3d::TablePlan& plan)
{
    const float depth = plan.farEdge - plan.nearEdge;
    // Rounded, and the checks are then stretched to fit the edges exactly: a depth of 4.65 gives
    // 12 rows of 0.3875. The plan must be deep enough for at least one row.
    const int rows = RoundToInt(depth / kCheckSize);
    const int columns = RoundToInt(kTableWidth / kCheckSize);
    const Vec2 size{kCheckSize, depth / float(rows)};
    const Mesh check = mesh::Quad(size).Turned({90.0f, 0.0f, 0.0f});
    Mesh cloth;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column <= columns; ++column)
            cloth +=
                check.Moved({size.x * float(column - columns / 2), 0, plan.nearEdge + size.y * (float(row) + 0.5f)})
                    .Painted(Lerp(Rgb(0xFFFBF0), plan.cloth, 0.5f * float(row % 2 + column % 2)));
    return cloth;
}

// The object lies on the wall's inner face.
SceneObject& AddWall(SceneObject& table, std::string name, Vec3 position, Vec3 outward)
{
    SceneObject& wall = table.AddChild(std::move(name), position);
    // Thick along outward and 20 wide in the other two directions: for kRight the size is {4, 20,
    // 20}. Outward must be a unit vector along an axis.
    const Vec3 size = glm::mix(Vec3{20.0f}, Vec3{kWallThickness}, glm::abs(outward));
    // Pushed out by half its thickness to bring the inner face to the object. Only the table top
    // has friction; fruit slides off the rest.
    wall.Add<BoxCollider>(size, outward * (kWallThickness / 2.0f)).friction = outward == -kUp ? 0.6f : 0.0f;
    return wall;
}
} // namespace

namespace match3d
{
void BuildTable(Match3dField& field, const TablePlan& plan)
{
    for (int number = 0; number < fruit::kCount; ++number)
        field.fruitTemplates[KobbitType(number)] = [&field, number](SceneObject& root) -> Match3dFruit& {
            return BuildFruit(root, KobbitType(number), field);
        };
    field._layerMask = layers::Kobbit;

    // The grid leaves the last quarter of the field empty.
    SceneObject& table = field.Object().AddChild("Table");
    field._background = table;
    // The corner points span more than the fruit covers. In x they are -1.05 and 1.75, and three
    // quarters of that width ends at 1.05, so the columns lie evenly about the middle.
    field._ulFieldWp = table.AddChild("UpperLeft", {-1.5f * kColumnGap, 0.6f, plan.firstRow});
    // Goes a third past the last row, hence the unclamped blend: rows from -6.1 to -8.2 put the
    // corner at -8.9, and three quarters of the way there is -8.2 again.
    field._lrFieldWp = table.AddChild(
        "LowerRight", {2.5f * kColumnGap, 0.6f, LerpUnclamped(plan.firstRow, plan.lastRow, 4.0f / 3.0f)});

    const Vec3 center{0.0f, 0.0f, (plan.nearEdge + plan.farEdge) / 2.0f};
    // The table top itself: its inner face is at y = 0 and its body lies below.
    AddWall(table, "Top", center, -kUp);
    AddWall(table, "Lid", center + kUp * kLidHeight, kUp);
    field._borderLeft = AddWall(table, "Left", kBorderSight * Vec3{-1.0f, 1.0f, 1.0f}, -kRight);
    field._borderRight = AddWall(table, "Right", kBorderSight, kRight);
    field.borderNear = AddWall(table, "Near", kForward * plan.nearEdge, -kForward);
    field.borderFar = AddWall(table, "Far", kForward * plan.farEdge, kForward);

    const Mesh rail = mesh::RoundedBox({kTableWidth, 0.3f, 0.2f}, 0.09f, 3).Painted(plan.rim);
    // A rail is 0.2 deep and sits 0.08 outside the edge, so it covers the last 0.02 of the cloth.
    const Mesh rails = rail.Moved({0, 0.05f, plan.nearEdge - 0.08f}) + rail.Moved({0, 0.05f, plan.farEdge + 0.08f});
    AddMesh(table, "Cloth", Share(Cloth(plan)), materials::Matte());
    AddMesh(table, "Rails", Share(rails), materials::Glossy());
}

SceneObject& MakeCanvas(SceneObject& object)
{
    object.Add<Canvas>().order = -1;
    return object;
}

Match3dTutorial& BuildHint(SceneObject& root)
{
    SceneObject& canvas = MakeCanvas(root.AddChild("HintCanvas"));
    canvas.Get<Canvas>()->order = 0; // over the plates' bubbles
    SceneObject& object = AddRect(canvas, "Hint");
    auto& hint = object.Add<Match3dTutorial>();
    hint._canvasGroup = object.Add<CanvasGroup>();
    // With the pivot at the fingertip, the hand's position is the point it touches.
    const Placement atFingertip{.anchor = Vec2{0.0f}, .size = Vec2{230.0f}, .pivot = icons::kFingertip};
    hint._hand = widgets::Picture(object, "Hand", icons::Hand(), atFingertip).Frame();
    object.SetActive(false);
    return hint;
}

void AddPlateColliders(SceneObject& plate, Vec2 radii, float rimHeight)
{
    // The shapes below are made for a radius of 1 and scaled in x and z only, so their heights
    // hold for any plate.
    const Vec3 oval{radii.x, 1.0f, radii.y};
    plate.SetLayer(layers::Vessel);
    // A little wider than the plate and 1.2 high, so a fruit held above it already counts as
    // entering.
    const Mesh reach = mesh::Lathe({{0.0f, 0.0f}, {1.05f, 0.0f}, {1.05f, 1.2f}, {0.0f, 1.2f}}, 12);
    plate.Add<HullCollider>(Share(reach.Scaled(oval))).SetTrigger(true);

    // A child of its own, because it needs another layer than the trigger.
    SceneObject& roof = plate.AddChild("Roof");
    roof.SetLayer(layers::Default);
    // Slopes from 0.48 in the middle down to the rim, so rimHeight must stay below 0.48 for fruit
    // to slide outward.
    const Mesh cone = mesh::Lathe({{0.0f, 0.0f}, {0.95f, 0.0f}, {0.95f, rimHeight}, {0.0f, 0.48f}}, 12);
    roof.Add<HullCollider>(Share(cone.Scaled(oval))).friction = 0.0f;
}

void AddRays(SceneObject& parent, Vec3 position)
{
    SceneObject& rays = parent.AddChild("Rays", position);
    rays.Add<SpriteRenderer>(backdrops::Sunburst(), Vec2{3.6f}).color.a = 0.7f;
    // Even speed and added-up turns keep the rays spinning without a jump at the end of each 24
    // seconds.
    tween::Turn(rays, kForward * 360.0f, 24.0f).With(Ease::Linear).Loops(kEndless, Loop::Incremental);
}
} // namespace match3d
