/*
 * Builds the whole bead-sort level in code and hands its parts to the controller's public fields.
 * The dish, the tube and the floor hang from the level object, whose height 0 is the dish's own
 * floor. Beads, sectors, buttons and percentage labels are not made here: the controller gets a
 * builder function for each, to call once it knows what is played. Meshes and materials in static
 * variables are made on first use and shared by all later copies, so a change to one shows on
 * every object that wears it.
 */
#include "art/effects/effects.hpp"
#include "art/fruit/fruit.hpp"
#include "art/icons.hpp"
#include "art/materials.hpp"
#include "art/palette.hpp"
#include "art/widgets.hpp"
#include "core/layers.hpp"
#include "engine/mesh/shapes.hpp"
#include "level/bead_sort/bead_sort_controller.hpp"
#include "level/prize/kobbit_fly_to_box_animator.hpp"

namespace
{
constexpr Vec3 kDishCenter{0.0f, -0.13f, -7.55f}; // a little under the middle of the view, which has the top bar above
constexpr int kMostSectors = 6;
constexpr float kWallHeight = 0.34f;
constexpr float kSectorHeight = 0.62f;    // over any heap, and under the tube's mouth
constexpr float kFloorBrightness = 0.76f; // beads must stand out on a floor of their own colour
constexpr float kKnobRadius = 0.12f;
constexpr float kKnobHeight = 0.66f;
constexpr int kRimPlanks = 20;
constexpr float kFloorDepth = 0.1f; // under the dish's own floor

// The tube, in heights over the dish.
constexpr float kMouth = 0.85f;
constexpr float kSuctionPoint = 1.3f;
constexpr float kTubeTop = 1.7f;
constexpr float kTubeLength = kTubeTop - kMouth;
constexpr float kTubeRadius = 0.26f;
constexpr float kBore = 0.21f; // half the width between its four unseen walls

// (radius, height), from the outside in.
const std::vector<Vec2> kRim = {{1.06f, -0.1f}, {1.15f, 0.1f},  {1.19f, 0.3f},
                                {1.13f, 0.38f}, {1.06f, 0.32f}, {0.97f, 0.0f}};
// At radius 0 the inner edge of each wedge would shrink to a single point, so the floor stops just
// short of the centre.
const std::vector<Vec2> kFloor = {{1.0f, 0.0f}, {0.001f, 0.0f}};

// A model that is not built until it is first shown.
class CapModel : public BaseFruit
{
    // The kind is assigned after the component is added, which is in time because the object is
    // inactive until then and OnStart waits for it to be shown.
    void OnStart() override { fruit::AddModel(Object(), kobbitType); }
};

// The win's picture: a plate with the level's kobbits laid out on it.
class Platter : public Component
{
    void OnStart() override
    {
        constexpr int kPlaces = 12;
        const std::vector<KobbitType>& kinds = KobbitFlyToBoxAnimator::CustomKobbits;
        // Rounds the ring down to whole rounds of the kinds, so that each appears equally often:
        // five kinds fill 10 places, four fill 12. More than twelve kinds leave the ring empty,
        // and the list must hold at least one.
        const int count = kPlaces - kPlaces % int(kinds.size());
        for (int i = 0; i < count; ++i)
        {
            // The same turn places the model and tilts it, so each one stands with its top away
            // from the centre. Turning about the z axis leaves the depth of -0.3 alone.
            const Quat turn = AngleAxis(360.0f * float(i) / float(count), kForward);
            Serve(kinds[std::size_t(i) % kinds.size()], turn * Vec3{0.0f, 0.84f, -0.3f}, 0.43f).SetLocalRotation(turn);
        }
        Serve(kinds.front(), {0.0f, 0.0f, -0.45f}, 0.95f);
    }

    SceneObject& Serve(KobbitType kind, Vec3 place, float size)
    {
        SceneObject& model = Object().AddChild("Kobbit", place);
        model.SetLocalScale(size);
        fruit::AddModel(model, kind, fruit::Detail::Medium, Mood::Happy);
        return model;
    }
};

// The beads of a crowded level are small on screen, and take a coarser model.
class BeadLook : public Component
{
public:
    static constexpr float kCoarseBelow = 0.23f; // of scale, about 80 beads

    KobbitType kind = KOBBIT_UNDEFINED;
    Ref<MeshRenderer> renderer;

private:
    void OnStart() override
    {
        // BuildBead sets no scale, so the choice waits for OnStart, when the bead's maker has had
        // time to size it. A bead at 0.22 gets the coarse mesh, while one at 0.23 keeps the one
        // from BuildBead.
        if (Object().LocalScale().x < kCoarseBelow)
            renderer->mesh = fruit::Model(kind, fruit::Detail::Tiny);
    }
};

BeadSortFruit& BuildBead(SceneObject& root, KobbitType kind)
{
    // One material serves all beads, since Glow blends a copy of the bead's own material toward it
    // and doesn't write to it.
    static const MaterialPtr flash = materials::Toon(Color{}.Scaled(1.7f));
    root.SetName("Bead");
    root.SetLocalEuler({45.0f, 0.0f, 0.0f}); // face to the camera
    auto& bead = root.Add<BeadSortFruit>();
    bead._type = kind;
    bead._hightlight = flash;
    bead._meshRenderer = {fruit::AddModel(root, kind, fruit::Detail::Low)};
    auto& look = root.Add<BeadLook>();
    look.kind = kind;
    look.renderer = bead._meshRenderer.front();
    // The radius shrinks with the bead: 0.43 * 0.33 is about 0.14 for the largest, which still
    // passes the tube's half width of 0.21.
    root.Add<SphereCollider>(0.43f).friction = 0.3f;
    bead._rigidbody = root.Add<Rigidbody>();
    bead._rigidbody->drag = 1.5f;
    bead._rigidbody->angularDrag = 12.0f;
    return bead;
}

BeadSortSegmentPlate& BuildSector(SceneObject& root)
{
    constexpr Vec3 kSize{0.07f, kWallHeight, 1.06f};
    // The wall starts at the plate's centre and runs out along +z, so turning the separator about
    // y swings it to the sector's edge. It is sunk by 0.035, a little more than its rounding of
    // 0.033, which hides the rounded lower edge in the floor.
    constexpr Vec3 kMiddle{0.0f, kSize.y * 0.5f - 0.035f, kSize.z * 0.5f};
    static const MeshPtr wall = Share(mesh::RoundedBox(kSize, 0.033f).Moved(kMiddle));
    root.SetName("Sector");
    root.SetLayer(layers::Vessel);
    auto& sector = root.Add<BeadSortSegmentPlate>();
    sector._height = kSectorHeight;
    sector._sidesCount = 10;
    sector._fallingPoint = root.AddChild("FallingPoint");
    sector._separator = AddMesh(root, "Separator", wall, materials::Glossy()).Object();
    sector._separator->Add<BoxCollider>(kSize, kMiddle);
    // No bead can rest on a round top.
    sector._separator->Add<CapsuleCollider>(kSize.x * 0.5f, kSize.z, ColliderAxis::Z, kMiddle + kUp * kSize.y * 0.5f)
        .friction = 0.0f;
    return sector;
}

BeadSortController::Variant AddVariant(SceneObject& dish, const std::vector<Vec2>& outline, int sectors, float gloss,
                                       float brightness)
{
    const float step = 360.0f / float(sectors);
    std::vector<Vec3> points;
    for (const Vec2 point : outline)
        points.emplace_back(0.0f, point.y, point.x);
    // Walks the outline in straight pieces. With six points, v = 0.5 gives along = 2.5, halfway
    // from point 2 to point 3. At v = 1 along is 5, and the limit on from keeps point 4 as the
    // start, so that from + 1 is still in range.
    const auto profile = [&](float v) {
        const float along = Clamp01(v) * float(points.size() - 1);
        const std::size_t from = std::min(std::size_t(along), points.size() - 2);
        return LerpUnclamped(points[from], points[from + 1], along - float(from));
    };
    // 60 divides evenly by every count from 2 to 6, so wedges get 30, 20, 15, 12 or 10 steps and
    // the full circle keeps 60. The brightness is painted into the mesh, and stays when a wedge's
    // material is given another colour.
    const MeshPtr wedge = Share(mesh::Surface(60 / sectors, int(points.size()) - 1, [&](float u, float v) {
                                    return AngleAxis(step * (1.0f - u), kUp) * profile(v);
                                }).Painted(Color{}.Scaled(brightness)));

    BeadSortController::Variant variant{dish.AddChild("Variant"), {}};
    // All variants lie in the same place, so they start hidden and just the one that fits the
    // number of sectors should be shown.
    variant.object->SetActive(false);
    for (int i = 0; i < sectors; ++i)
    {
        // Each wedge has a material of its own, so that it can be coloured alone. Material i
        // belongs to the slice from i * step on: of four sectors, number 1 covers 90 to 180
        // degrees.
        variant.materials.push_back(Share(Material{.gloss = gloss}));
        AddMesh(*variant.object, "Wedge", wedge, variant.materials.back())
            .Object()
            .SetLocalEuler(kUp * step * float(i));
    }
    return variant;
}

void AddDish(BeadSortController& level)
{
    SceneObject& dish = level._levelObject->AddChild("Dish");
    dish.SetLayer(layers::Vessel);
    dish.Add<BeadSortPlate>();
    dish.Add<BlobShadow>(1.65f, kFloorDepth);
    // One unit high and centred half a unit down, so its top face is level with the visible floor
    // at height 0.
    dish.Add<CylinderCollider>(1.02f, 1.0f, ColliderAxis::Y, -kUp * 0.5f);
    level._spawnSegmentsPoint = dish;

    // Without this knob a bead could rest where the dividers meet.
    static const MeshPtr knob = Share(mesh::Capsule(kKnobRadius, kKnobHeight, 16));
    SceneObject& hub = AddMesh(dish, "Knob", knob, materials::Glossy(), kUp * 0.15f).Object();
    hub.Add<CapsuleCollider>(kKnobRadius, kKnobHeight).friction = 0.0f;
    for (int i = 0; i < kRimPlanks; ++i)
    {
        // The planks stand 18 degrees apart, about 0.34 at radius 1.07. Each is 0.38 wide, so
        // neighbours overlap and leave no gap for a bead.
        const float angle = 360.0f * float(i) / kRimPlanks;
        SceneObject& plank = dish.AddChild("Rim", Bearing(angle) * 1.07f + kUp * 0.12f);
        plank.SetLocalEuler({15.0f, angle, 0.0f}); // leaning out, so that its top sheds beads
        plank.Add<BoxCollider>(Vec3{0.38f, 0.5f, 0.14f}).friction = 0.0f;
    }
    // The variant for n sectors ends up at index n - 2 in both lists, so five sectors are at index
    // 3. Rim and floor must be added in step.
    for (int sectors = BeadSortController::kFewestSectors; sectors <= kMostSectors; ++sectors)
    {
        level._coloring.push_back(AddVariant(dish, kRim, sectors, 1.0f, 1.0f));
        level._coloringFloor.push_back(AddVariant(dish, kFloor, sectors, 0.0f, kFloorBrightness));
    }
    // The floor's mesh is already darkened by 0.76. Dividing by the same number cancels that, and
    // the plate shows plain cream.
    level._defaultPlateMaterial = {.diffuse = palette::cream.Scaled(1.0f / kFloorBrightness), .gloss = 0.0f};

    // The box is 10 high, so its centre lies 5 below the surface beads land on. Its layer is what
    // the beads test to tell that they have fallen off the dish.
    SceneObject& floor = level._levelObject->AddChild("Floor", -kUp * (kFloorDepth + 5.0f));
    floor.SetLayer(layers::Background);
    floor.Add<BoxCollider>(Vec3{200.0f, 10.0f, 200.0f});
}

// Clear glass, then the parts that take the selected kind's colour.
Mesh TubeMesh()
{
    Mesh tube = mesh::Lathe({{kTubeRadius, -kTubeLength}, {kTubeRadius, 0.0f}}, 24);
    // Triangles added from here on are drawn with the second material, so the glass has to come
    // first and the coloured ring and collar after it.
    tube.subMeshStarts.push_back(std::uint32_t(tube.indices.size()));
    tube += mesh::Torus(kTubeRadius + 0.01f, 0.045f, 24).Moved(-kUp * kTubeLength);
    tube += mesh::Cylinder(kTubeRadius + 0.05f, 0.16f, 0.05f, 24).Moved(kUp * 0.05f);
    return tube;
}

void AddTubeBody(BeadSortTube& tube)
{
    static const MeshPtr shape = Share(TubeMesh());
    static const MaterialPtr glass = materials::Toon(Rgb(0xE8F8FF, 0.38f));
    tube._mesh = AddMesh(tube.Object(), "Body", shape, glass);
    tube._mesh->secondMaterial = materials::Toon(palette::white);

    constexpr float kThickness = 0.04f;
    SceneObject& body = tube._mesh->Object();
    body.SetLayer(layers::Default);
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward})
    {
        // The mix takes the thickness along the axis the wall faces and the full size along the
        // others: the right wall is 0.04 by 0.85 by 0.42. Its centre lies at 0.21 + 0.02, which
        // puts its inner face exactly at the bore.
        const Vec3 size = glm::mix(Vec3{2.0f * kBore, kTubeLength, 2.0f * kBore}, Vec3{kThickness}, glm::abs(side));
        body.Add<BoxCollider>(size, side * (kBore + kThickness * 0.5f) - kUp * kTubeLength * 0.5f).friction = 0.0f;
    }
}

void AddTube(BeadSortController& level)
{
    SceneObject& root = level._levelObject->AddChild("Tube", kUp * kTubeTop);
    root.SetLayer(layers::Vessel);
    // Falls 0.01 short of the dish's floor, so that the shadow lies on it and not in it.
    root.Add<BlobShadow>(0.36f, kTubeTop - 0.01f);
    auto& tube = root.Add<BeadSortTube>();
    level._tube = tube;
    tube._controller = level;
    // The root is at the tube's top, so heights over the dish become offsets from there. The
    // suction point is at 1.3 - 1.7 = -0.4 and the mouth at -0.85, so beads are drawn well up into
    // the tube.
    tube._magnit = root.AddChild("Magnit", kUp * (kSuctionPoint - kTubeTop));
    tube._tubeEnd = root.AddChild("TubeEnd", -kUp * kTubeLength);
    tube._border = {Vec2{-0.9f}, Vec2{0.9f, 0.65f}}; // the back is near the top bar, and the mouth reaches the rim
    // Slightly more than the glass at 0.26. A bead above the mouth but farther out than this is
    // outside the tube, and FollowMagnit lets it go.
    tube._radius = 0.27f;
    // Fills the column under the mouth: 0.85 high around -1.275, it reaches from the dish's floor
    // up to the tube's end. It starts switched off.
    tube._collider = root.Add<CylinderCollider>(0.22f, kMouth, ColliderAxis::Y, kUp * (kMouth * 0.5f - kTubeTop));
    tube._collider->SetTrigger(true);
    tube._collider->SetEnabled(false);
    AddTubeBody(tube);

    SceneObject& grabber = root.AddChild("Grabber", -kUp * kTubeLength * 0.5f);
    // Reaches 0.1 beyond the tube at both ends, so it also meets beads just under the mouth. At
    // 0.3 wide it stays within the bore of 0.42.
    grabber.Add<BoxCollider>(Vec3{0.3f, kTubeLength + 0.2f, 0.3f}).SetTrigger(true);
    grabber.Add<BeadSortTubeGrabber>();

    static const MeshPtr saucer = Share(mesh::Cylinder(kTubeRadius, 0.06f, 0.025f, 24));
    AddMesh(root, "Saucer", saucer, materials::Matte(), kUp * 0.13f);
    tube._fruitParent = root.AddChild("Cap", kUp * 0.22f);
    for (const BeadSortFruitTemplate& bead : level.BeadSortFruits())
    {
        SceneObject& model = tube._fruitParent->AddChild("Model");
        // Must come before CapModel is added, or every kind's model could be built at the start.
        // The caps keep the order of BeadSortFruits, so both lists share their indices.
        model.SetActive(false);
        model.SetLocalScale(0.38f);
        model.SetLocalEuler({25.0f, 0.0f, 0.0f});
        tube._fruitsCap.push_back(model.Add<CapModel>());
        tube._fruitsCap.back()->kobbitType = bead.Type;
    }
}

BeadSortSelectButton& BuildSelectButton(SceneObject& root)
{
    root.SetName("KindButton");
    root.Add<Rect>(place::Center({}, Vec2{BeadSortButtonPanel::kButtonWidth}));
    const auto addFace = [&](std::string name, Color color, Color lip, float outline) -> SceneObject& {
        Image& face = widgets::Box(root, std::move(name), kFillParent, color, 52.0f);
        // The button shows one face or the other, so both must take presses.
        face.isHitTestable = true;
        face.lip = 14.0f;
        face.lipColor = lip;
        face.outline = outline;
        return face.Object();
    };
    auto& button = root.Add<BeadSortSelectButton>();
    button._default = addFace("Default", palette::white, palette::whiteShade, 0.0f);
    button._select = addFace("Select", palette::blue, palette::blueShade, 10.0f);
    button._icon = widgets::Picture(root, "Icon", nullptr, place::Center({0.0f, 6.0f}, Vec2{165.0f}));
    button._completeIcon =
        widgets::Mark(root, "Complete", icons::Tick, place::Inset(30.0f), palette::green, 0.08f).Object();
    button._completeIcon->SetActive(false);
    return button;
}

BeadSorterSegmentProgress& BuildLabel(SceneObject& root)
{
    root.SetName("Percentage");
    auto& label = root.Add<BeadSorterSegmentProgress>();
    // The anchor is the canvas's zero corner, because the label's position is set from screen
    // coordinates. The pivot puts the followed point about 26 from the badge's left edge and 35
    // from its bottom, so the badge extends mostly to the right of it.
    label._rect = root.Add<Rect>(Placement{.anchor = Vec2{0.0f}, .size = {176.0f, 88.0f}, .pivot = {0.15f, 0.4f}});
    label._bg = widgets::Box(root, "Badge", kFillParent, {}, 44.0f);
    label._bg->outline = 7.0f;
    label._label = widgets::Label(root, "Label", "", 54.0f, place::Inset(8.0f));
    return label;
}

void AddInterface(BeadSortController& level)
{
    SceneObject& canvas = widgets::CreateCanvas("BeadSortCanvas", -1); // under the HUD
    canvas.SetParent(&level.Object(), false);
    level._canvas = canvas.Get<Canvas>();
    // Added before the labels and the panel so that it lies beneath them, and a press on a button
    // isn't taken as one for the tube.
    widgets::Blocker(canvas, false).Object().Add<BeadSortInput>()._tube = level._tube;
    level._screenPosLayout = AddRect(canvas, "Labels");
    level._progressLabel = BuildLabel;

    // The width of 0 is a placeholder until SizePanel sets it from the number of buttons; the
    // height of 270 is kept.
    SceneObject& panel = widgets::Box(canvas, "Buttons", place::Bottom({0.0f, 232.0f}, {0.0f, 270.0f}),
                                      palette::ink.WithAlpha(0.3f), 76.0f)
                             .Object();
    panel.Add<RowLayout>().spacing = BeadSortButtonPanel::kGap;
    level._selectButtonLayout = panel;
    level._prefabButton = BuildSelectButton;
    level._buttonPanel = panel.Add<BeadSortButtonPanel>();
    level._buttonPanel->_rect = panel.Get<Rect>();
    // Three buttons with two gaps take 686 of a panel 746 wide, which leaves 30 at each end. Four
    // buttons make 984 and still fit the maximum, while a fifth makes 1222 and starts the
    // shrinking.
    level._buttonPanel->_startWidth = 32.0f;
    level._buttonPanel->_maxWidth = 1000.0f; // clear of the corners, where the HUD has buttons
}

void AddWin(BeadSortController& level)
{
    // Both shapes are made lying flat, and the quarter turn stands the plate up.
    static const MeshPtr plate =
        Share((mesh::Cylinder(1.15f, 0.1f, 0.03f, 48).Painted(palette::cream) + mesh::Torus(1.16f, 0.09f, 48))
                  .Turned({-90.0f, 0.0f, 0.0f}));
    // Hangs from the root and not from the level object, so hiding or moving the dish and the tube
    // leaves it alone.
    level._winAnimations = AddMesh(level.Object(), "Platter", plate, materials::Matte(), kUp * 1.3f).Object();
    level._winAnimations->SetLocalScale(0.9f);
    // Hidden before Platter is added, so the kobbits are laid out when the plate is first shown.
    level._winAnimations->SetActive(false);
    level._winAnimations->Add<Platter>();
    level._winEffect = effects::ConfettiBurst(level._levelObject->AddChild("Confetti"), {}, 0.6f);
    effects::WaitForPlay(level._winEffect->Object());
}
} // namespace

BeadSortController& BuildBeadSort(SceneObject& root)
{
    root.SetName("BeadSort");
    auto& level = root.Add<BeadSortController>();
    level._levelObject = root.AddChild("Level", kDishCenter);
    level._beadSortSegment = BuildSector;
    level._minMaxSizeFruit = {0.2f, 0.33f};
    for (int number = 0; number < fruit::kCount; ++number)
    {
        // Every number below kCount becomes a kind, so the enum's playable values must run from 0
        // without gaps.
        const auto kind = static_cast<KobbitType>(number);
        // The buttons' pictures are all drawn in the frame of the first touch, on top of a dish full of beads.
        const TexturePtr& icon = fruit::Picture(kind, fruit::Detail::Medium);
        level._beadSortFruits.push_back({kind, fruit::SkinColor(kind), icon,
                                         [kind](SceneObject& bead) -> auto& { return BuildBead(bead, kind);
    }
});
}
// The order matters: AddTube makes a cap for each entry of the list filled above, and AddInterface
// passes on the tube that AddTube has stored.
AddDish(level);
AddTube(level);
AddInterface(level);
AddWin(level);
return level;
}
