/*
 * Turns a named chunk design into scene objects: ground with colliders, hazards, placeholders for
 * kobbits and an ending. Load looks the design up and returns a builder, which runs BuildChunk on
 * the root it is handed. Designs count z from the near end, so the fixed parts hang under a child
 * moved back by half the length, while placeholders go straight under the root with the same
 * shift. The kobbit templates also come from here, either seated on a placeholder or loose, and
 * both kinds share one look.
 */
#include "slicer/track/chunks.hpp"

#include "art/effects/effects.hpp"
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "level/effects/level_effects.hpp"
#include "slicer/track/dynamic_obstacles.hpp"
#include "slicer/track/ground.hpp"
#include "slicer/track/props.hpp"

#include <algorithm>

namespace chunks
{
namespace
{
using Hazard = ChunkDesign::Hazard;

constexpr float kKobbitSize = 0.62f;
// A wish, not an exact distance: AddRow stretches or squeezes it to fit a whole number of gaps.
constexpr float kKobbitSpacing = 1.1f;
constexpr float kDetailDistance = 13.0f;
constexpr float kHammerReach = 0.7f;
constexpr float kLandingHalfWidth = 3.5f;

const ChunkDesign* Find(std::string_view name)
{
    // An unknown name gives null, so Load and IsFinish ask Exists before they follow the pointer.
    const auto found = std::ranges::find(ChunkDesigns(), name, &ChunkDesign::name);
    return found == ChunkDesigns().end() ? nullptr : &*found;
}

// A volume that ends the run. It has an object of its own, so that the culling never switches it off.
SliceFinishObject& AddTrigger(SceneObject& parent, std::string name, Vec3 center, Vec3 size)
{
    SceneObject& object = parent.AddChild(std::move(name), center);
    object.SetLayer(layers::Hazard);
    object.Add<BoxCollider>(size).SetTrigger(true);
    return object.Add<SliceFinishObject>();
}

// The same trigger as a finish gets; the flag is what tells the two apart.
void AddObstacle(SceneObject& parent, Vec3 center, Vec3 size)
{
    AddTrigger(parent, "Obstacle", center, size).isObstacle = true;
}

SceneObject& AddProp(SceneObject& parent, const MeshPtr& model, Vec3 position = {},
                     const MaterialPtr& look = materials::Glossy())
{
    return AddMesh(parent, "Prop", model, look, position).Object();
}

template <class Kind>
Kind& AddMover(SceneObject& spot)
{
    // FindHammers takes the direct children of this holder, so what must move goes under it.
    // Sockets and gates are added to the spot itself and stay still.
    auto& mover = spot.Add<Kind>();
    mover._hammersHolder = spot.AddChild("Pieces");
    return mover;
}

void AddHazard(SceneObject& course, const Hazard& hazard)
{
    // For a hammer the sign of x picks the side of the first swing, and for a hole HoleOf derives
    // the opening from it, so neither may shift the spot sideways here.
    const bool isPlacedByX = hazard.kind != Hazard::Hammer && hazard.kind != Hazard::Hole;
    SceneObject& spot = course.AddChild("Hazard", {isPlacedByX ? hazard.x : 0.0f, 0.0f, hazard.z});
    switch (hazard.kind)
    {
    case Hazard::Block:
        AddProp(spot, props::Barrier()).Add<BlobShadow>(0.85f, 0.0f);
        AddObstacle(spot, {0, 0.45f, 0}, {1.1f, 0.9f, 0.4f});
        break;
    case Hazard::Post:
        AddProp(spot, props::Post()).Add<BlobShadow>(0.5f, 0.0f);
        AddObstacle(spot, {0, 0.6f, 0}, {0.5f, 1.2f, 0.4f});
        break;
    case Hazard::Spikes:
    {
        AddProp(spot, props::SpikeSockets(), {}, materials::Matte());
        // The spikes are 0.75 tall, so 0.8 down hides them until DynamicObstacleFloor moves them
        // to y 0. Their trigger is a child of the piece and rises with them.
        SceneObject& piece = AddMover<DynamicObstacleFloor>(spot)._hammersHolder->AddChild("Spikes", -kUp * 0.8f);
        AddProp(piece, props::Spikes());
        AddObstacle(piece, {0, 0.35f, 0}, {1.1f, 0.7f, 0.6f});
        break;
    }
    case Hazard::Hammer:
    {
        AddProp(spot, props::HammerGate());
        auto& swing = AddMover<DynamicObstacleSwingingTop>(spot);
        // At the end of the swing the head is 0.7 to the side of a pivot 5.3 above it: asin(0.7 /
        // 5.3) is about 7.6 degrees.
        swing._angle = std::asin(kHammerReach / props::kHammerArm) * kRadToDeg;
        swing._firstLeft = hazard.x < 0.0f;
        // The piece's origin is the pivot, so turning it swings model, shadow and trigger
        // together. At 5.8 up with an arm of 5.3, the head hangs 0.5 above the ground.
        SceneObject& piece = swing._hammersHolder->AddChild("Hammer", kUp * props::kHammerHeight);
        AddProp(piece, props::Hammer());
        piece.AddChild("Shadow", -kUp * props::kHammerArm).Add<BlobShadow>(0.75f, 0.48f);
        AddObstacle(piece, -kUp * props::kHammerArm, {1.45f, 0.8f, 0.7f});
        break;
    }
    case Hazard::Wall:
        AddProp(spot, props::WallSockets(), {}, materials::Matte());
        for (SceneObject& holder = *AddMover<DynamicObstacleWallUp>(spot)._hammersHolder;
             const float x : {-0.8f, 0.0f, 0.8f})
        {
            SceneObject& piece = holder.AddChild("Segment", kRight * x);
            AddProp(piece, props::WallSegment(), -kUp * 0.03f);
            // With the segment down at y 0 the trigger's top is at -0.35, below the track; raised
            // to y 1 it reaches 0.65.
            AddObstacle(piece, -kUp * 0.75f, {0.72f, 0.8f, 0.3f});
        }
        break;
    case Hazard::Hole:
    {
        const Bounds hole = ground::HoleOf(hazard);
        spot.SetLocalPosition(hole.Center());
        AddProp(spot, props::HoleRim(hole.Size().x, hole.Size().z));
        // The bounds of a hole are flat, so adding kUp makes the trigger 1 tall. It spans -1.3 to
        // -0.3, below the level of the track.
        AddObstacle(spot, -kUp * 0.8f, hole.Size() + kUp);
        break;
    }
    }
    // This waits until the pieces exist, because FindHammers copies the list of children. Blocks,
    // posts and holes have no mover.
    if (const Ref<DynamicObstacle> mover = spot.Get<DynamicObstacle>())
        mover->FindHammers();
}

// Placeholders must be direct children of the chunk, whose origin is at its middle.
void AddPlaceholder(SceneObject& root, const ChunkDesign& design, Vec3 position, Vec3 normal = kUp)
{
    // Taking off half the length moves a point from the design's space to the root's: z 3 in a
    // chunk of length 20 becomes -7.
    SceneObject& spot = root.AddChild("Placeholder", position - kForward * (float(design.length) / 2.0f));
    spot.SetLocalRotation(FromToRotation(kUp, normal));
    spot.Add<KobbitPlaceholder>().kobbitType = design.theme;
}

void AddRow(SceneObject& root, const ChunkDesign& design, const ChunkDesign::Row& row)
{
    // A row of length 5 gives 4.55, rounded to 5 gaps, so 6 placeholders stand 1.0 apart. A row
    // must be long enough for one gap, since t is divided by the count.
    const int gaps = RoundToInt((row.to - row.from) / kKobbitSpacing);
    for (int i = 0; i <= gaps; ++i)
    {
        const float t = float(i) / float(gaps);
        // waves counts full sine periods over the row, so a whole number of them brings the end
        // back onto the straight line.
        const float x = Lerp(row.fromX, row.toX, t) + row.weave * std::sin(t * row.waves * kTau);
        const float z = Lerp(row.from, row.to, t);
        AddPlaceholder(root, design, {x, ground::HeightAt(design, x, z), z}, ground::NormalAt(design, x, z));
    }
}

void AddFinishLine(SceneObject& course)
{
    AddProp(course, props::FinishLine(), {0, 0, 1}, materials::Matte());
    AddProp(course, props::FinishGate(), {0, 0, 5.5f});
    // The box reaches from y -1 to 21, so a body high in the air still meets it.
    SliceFinishObject& finish = AddTrigger(course, "Finish", {0, 10, 3.5f}, {6, 22, 2});
    finish.lastStep = true;
    finish.Object().Add<FinishConfetti>();
    for (const float side : {-1.0f, 1.0f})
    {
        // The trigger's centre is 10 up, so -10 brings the cannon back to ground level.
        SceneObject& cannon = finish.Object().AddChild("Confetti", {side * 1.3f, -10, 1.5f});
        cannon.SetLocalEuler({0, 0, side * 18.0f});
        effects::WaitForPlay(effects::ConfettiBurst(cannon, {}, 0.7f).Object());
    }
}

// A wide field under the flight, heaped with kobbits, that catches every landing.
void AddSpringboard(SceneObject& root, SceneObject& course, const ChunkDesign& design)
{
    // The first hill is taken as the ramp, so a springboard design needs one. Its end is the lip,
    // where PiecesOf stops the track too, and the field begins 5 beyond it.
    const float lip = design.hills.front().to, end = float(design.length), near = lip + 5.0f;
    AddTrigger(course, "Springboard", {0, 10, 2.5f}, {6, 22, 1});
    // The chevrons tilt with the slope and lie 0.02 above it, so that the two surfaces do not
    // flicker through each other.
    for (float z = 2.0f; z < lip - 1.0f; z += 2.5f)
        AddProp(course, props::Chevron(), {0, ground::HeightAt(design, 0, z) + 0.02f, z}, materials::Matte())
            .SetLocalRotation(FromToRotation(kUp, ground::NormalAt(design, 0, z)));

    static const MeshPtr field = [&] {
        const Vec3 size{2.0f * kLandingHalfWidth, 1.0f, end - near};
        Mesh slab = mesh::Box(size - Vec3{0.6f, 0.0f, 0.6f}).Moved(-kUp * 0.5f);
        // The slab comes first and takes Surface(); the boxes added after this index take Edge().
        // The slab's top is at y 0 and the wide box's top 0.03 lower, so the slab shows inside a
        // rim.
        slab.subMeshStarts = {static_cast<std::uint32_t>(slab.indices.size())};
        return Share(slab + mesh::RoundedBox(size, 0.3f).Moved(-kUp * 0.53f) +
                     mesh::RoundedBox({size.x, 2.6f, 0.6f}, 0.3f).Moved({0, 0.9f, size.z / 2.0f - 0.3f}));
    }();
    const Vec3 middle{0, 0, (near + end) / 2.0f};
    AddMesh(course, "Field", field, Surface(), middle).secondMaterial = Edge();
    course.AddChild("Floor", middle - kUp).Add<BoxCollider>(Vec3{2.0f * kLandingHalfWidth, 2, end - near});
    // The near face is at end - 0.6, flush with the raised back of the field's model.
    course.AddChild("BackWall", {0, 20, end + 1.4f}).Add<BoxCollider>(Vec3{20, 60, 4});
    // However weak or strong the configured jump, it ends on the floor or the wall of this box.
    AddTrigger(course, "Target", {0, -0.3f, (lip + end) / 2.0f + 0.5f}, {20, 0.7f, end - lip - 1.0f}).lastStep = true;
    // Both targets stand out from the solid behind them, by 0.05 above the floor and 0.2 before
    // the wall, so that a body reaches the trigger before the collider stops it.
    AddTrigger(course, "Target", {0, 20, end}, {20, 60, 1.6f}).lastStep = true;

    // heap % 3 - 1 runs through -1, 0 and 1, so the heaps change lane in turn, 1.45 further on
    // each time. Five placeholders in a ring and one on top make a heap, 72 in total.
    for (int heap = 0; heap < 12; ++heap)
    {
        const Vec3 center{float(heap % 3 - 1) * 1.7f, 0, lip + 11.0f + float(heap) * 1.45f};
        for (int i = 0; i < 5; ++i)
            AddPlaceholder(root, design, center + Euler(0, 72.0f * float(i), 0) * kForward * 0.56f);
        AddPlaceholder(root, design, center + kUp * 0.4f);
    }
}

void BuildChunk(SceneObject& root, const ChunkDesign& design)
{
    root.SetName(std::string(design.name));
    const float length = float(design.length);
    SceneObject& course = root.AddChild("Course", -kForward * (length / 2.0f));
    for (const ground::Piece& piece : ground::PiecesOf(design))
    {
        AddMesh(course, "Ground", piece.look, Surface()).secondMaterial = Edge();
        // The solid is the top alone, so the kerbs are seen but cannot be hit.
        course.AddChild("Solid").Add<MeshCollider>(piece.solid).friction = 1.0f;
    }
    for (const ChunkDesign::Row& row : design.rows)
        AddRow(root, design, row);
    for (const Hazard& hazard : design.hazards)
        AddHazard(course, hazard);
    if (design.ending == ChunkDesign::FinishLine)
        AddFinishLine(course);
    if (design.ending == ChunkDesign::Springboard)
        AddSpringboard(root, course, design);

    // Starting from 0 keeps the catcher at y -3 when the hills only rise. A dip of -2 moves it to
    // -5, and as it is 4 tall its top stays 1 below that dip.
    float lowest = 0.0f;
    for (const ChunkDesign::Hill& hill : design.hills)
        lowest = std::min(lowest, hill.height);
    AddObstacle(course, {0, lowest - 3.0f, length / 2.0f}, {30, 4, length}); // catches whatever falls off
}

SliceKobbit& BuildKobbit(SceneObject& root, KobbitType kind)
{
    root.SetName("Kobbit");
    root.SetLayer(layers::SliceObjects);
    root.SetLocalScale(kKobbitSize);
    MeshRenderer& renderer = fruit::AddModel(root, kind);
    renderer.farMesh = fruit::Model(kind, fruit::Detail::Low);
    renderer.farDistance = kDetailDistance;
    // The hull is made from the same coarse model that is drawn beyond kDetailDistance.
    root.Add<HullCollider>(renderer.farMesh);
    return AddKobbitLook(root, kind);
}

SliceKobbit& BuildSeatedKobbit(SceneObject& root, KobbitType kind)
{
    // Lifts the kobbit by what its model has below the origin, so that it rests on the
    // placeholder: a lowest point of -0.5 gives 0.31.
    const float height = -fruit::Model(kind)->bounds.min.y * kKobbitSize;
    root.SetLocalPosition(kUp * height);
    root.SetLocalEuler({14.0f, 0.0f, 0.0f}); // looking up at the player
    SliceKobbit& kobbit = BuildKobbit(root, kind);
    // The root is tilted, so the shadow takes its normal from the placeholder instead. The root
    // must therefore have a parent already.
    root.Add<BlobShadow>(0.62f, height).normal = root.Parent()->Up();
    return kobbit;
}
} // namespace

bool Exists(std::string_view name)
{
    return Find(name) != nullptr;
}

bool IsFinish(std::string_view name)
{
    // A springboard counts as a finish as well as a finish line does.
    return Exists(name) && Find(name)->ending != ChunkDesign::None;
}

Template<> Load(std::string_view name)
{
    if (!Exists(name))
        throw std::out_of_range("There is no chunk SlicerChunks/" + std::string(name));
    // The builder keeps a pointer into the table of designs, so that table must outlive it. An
    // unknown name has already thrown by now, not later when the chunk is built.
    return [design = Find(name)](SceneObject& root) -> SceneObject& {
        BuildChunk(root, *design);
        return root;
    };
}

const MaterialPtr& Surface()
{
    static const MaterialPtr material = Share(Material{.gloss = 0.0f});
    return material;
}

const MaterialPtr& Edge()
{
    // It starts out equal to Surface() but is an object of its own, so that the two can be
    // coloured apart.
    static const MaterialPtr material = Share(Material{.gloss = 0.0f});
    return material;
}

std::vector<SliceKobbitTemplate> TrackKobbits()
{
    std::vector<SliceKobbitTemplate> templates;
    // This relies on the kinds that have a model being numbered from 0 without a gap.
    for (int number = 0; number < fruit::kCount; ++number)
        templates.push_back(
            {KobbitType(number), std::bind(BuildSeatedKobbit, std::placeholders::_1, KobbitType(number))});
    return templates;
}

SliceKobbit& AddKobbitLook(SceneObject& root, KobbitType kind)
{
    auto& kobbit = root.Add<SliceKobbit>();
    kobbit.kobbitType = kind;
    kobbit.kobbitMaterial = fruit::FleshMaterial(kind);
    kobbit.kobbitSprite = fruit::Picture(kind);
    kobbit.colorFX = fruit::JuiceColor(kind);
    return kobbit;
}

SliceKobbitTemplate LooseKobbit(KobbitType kind)
{
    // Bound to BuildKobbit, so it goes without the lift, tilt and shadow of a seated one.
    return {kind, std::bind(BuildKobbit, std::placeholders::_1, kind)};
}
} // namespace chunks
