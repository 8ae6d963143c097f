/*
 * Builds a piece of track with its scenery and way points for a type of rails. A table of heights
 * and sways becomes nodes, and a spline through the nodes gives the way points, the rail meshes
 * and the shadow under them, while the land and its onlookers are laid beside it stretch by
 * stretch. The first piece of a type pays for this work. The finished design stays in a static
 * table, and later pieces of that type are assembled from it.
 */
#include "art/convoy/convoy.hpp"
#include "art/faces.hpp"
#include "art/materials.hpp"
#include "engine/math/spline.hpp"
#include "meta/content/convoy_templates.hpp"
#include "meta/content/scenery.hpp"

namespace
{
// 16 nodes leave 15 gaps, so over kLength, 6 * 39 = 234, the nodes stand 15.6 apart in x.
constexpr int kNodes = 16;
constexpr int kWayPoints = 150; // about 1.6 units apart
constexpr int kStretches = 6;
constexpr int kLandVariants = 3; // about as many stretches are in view at once
constexpr float kLength = kStretches * scenery::kStretchLength;

// The height and the z of evenly spaced nodes. Both ends are level, for the joins and for the stop at a block.
struct Course
{
    float heights[kNodes];
    // A course may list fewer than kNodes values. The rest become 0, which brings the track back
    // to the middle line for the join.
    float sways[kNodes];
};

// In the order of RailType: a gentle run, humps, a slalom, waves, and two long climbs with a drop after each.
constexpr Course kCourses[kRailTypeCount] = {
    {{0, 0, 1, 2.5f, 2.5f, 1, 0, 0, 0, 0.5f, 2.5f, 3.5f, 1.5f, 0, 0, 0},
     {0, 0, 0, 1, 2.5f, 2.5f, 1, 0, 0, 0, -1, -1.5f, -0.5f}},
    {{0, 0, 2.5f, 6.5f, 1, -1, 3, 6.5f, 1, -1, 3, 6, 1.5f, 0, 0, 0}, {0, 0, 0, 1, 2, 1, 0, -1, -1, 0, 1, 1}},
    {{0, 0, 1.5f, 3.5f, 4.5f, 3, 0.5f, 0, 2, 4.5f, 5, 3, 0.5f, 0, 0, 0},
     {0, 0, 3.5f, -2, 4, -2.5f, 4, -2.5f, 4, -2, 4, -2, 1.5f}},
    {{0, 0, 4.5f, -1, 5, -1, 5.5f, -1, 5.5f, -1, 5, -1, 3, 0, 0, 0}, {0, 0, 0, 0, 1, 2, 3, 3, 2, 1}},
    {{0, 0, 2, 5, 7, 6.5f, -0.5f, -1, 2, 5, 7, 6.5f, 0.3f, 0, 0, 0}, {0, 0, -1, -2, 0, 3, 3, 1, -1, -2, 0, 2, 1}},
};

// All that the pieces of one type share.
struct Design
{
    std::vector<Vec3> nodes;
    std::vector<WayPointInfo> wayPoints;
    std::vector<MeshTiling::Stretch> rails, land, onlookers;
};

Design MakeDesign(RailType type)
{
    Design design;
    const Course& course = kCourses[type];
    for (int i = 0; i < kNodes; ++i)
        design.nodes.push_back({kLength * float(i) / (kNodes - 1), course.heights[i], course.sways[i]});

    const Spline path(design.nodes, 48);
    // Both ends count, which makes 151 way points, the last one at share 1.
    for (int i = 0; i <= kWayPoints; ++i)
    {
        const float share = float(i) / kWayPoints;
        design.wayPoints.push_back({path.At(share), LookRotation(path.DirectionAt(share))});
    }
    for (int i = 0; i < kStretches; ++i)
    {
        const float from = float(i) / kStretches, to = float(i + 1) / kStretches;
        // The rails and the shadow follow the path and so already lie in the piece's coordinates.
        // Land and onlookers are modelled from x = 0 and need this shift.
        const Vec3 start = kRight * (from * kLength);
        design.rails.push_back(
            {Share(convoy::RailModel(type, path, from, to, scenery::kGround) + scenery::Shadow(path, from, to))});
        // Stretches 3 to 5 reuse the meshes of 0 to 2, each at its own start.
        design.land.push_back(
            {i < kLandVariants ? Share(scenery::Land(type, i)) : design.land[i - kLandVariants].mesh, start});
        // Adding the type starts each kind of rails with another onlooker.
        design.onlookers.push_back({scenery::Onlooker(type + i), start});
    }
    return design;
}

const Design& DesignOf(RailType type)
{
    // Static storage keeps the spans that AddTiling gets valid for later pieces, as long as a
    // stored design is not changed.
    static std::optional<Design> designs[kRailTypeCount];
    if (!designs[type])
        designs[type] = MakeDesign(type);
    return *designs[type];
}

void AddTiling(SceneObject& object, std::span<const MeshTiling::Stretch> stretches, MaterialPtr material)
{
    auto& tiling = object.Add<MeshTiling>();
    tiling.stretches = stretches;
    tiling.material = std::move(material);
}
} // namespace

RailPiece& BuildRailPiece(SceneObject& root, RailType type)
{
    const Design& design = DesignOf(type);
    root.SetName("RailPiece");
    AddTiling(root.AddChild("Rails"), design.rails, materials::Glossy());
    SceneObject& scenery = root.AddChild("Scenery");
    AddTiling(scenery, design.land, materials::Matte());
    AddTiling(scenery, design.onlookers, FaceMaterial(Mood::Grin));

    SceneObject& holder = root.AddChild("Path").AddChild("WayPoints");
    for (const WayPointInfo& pose : design.wayPoints)
        holder.AddChild("WayPoint", pose.Position).Add<WayPoint>().Object().SetLocalRotation(pose.Rotation);

    auto& piece = root.Add<RailPiece>();
    piece.nodes = design.nodes;
    return piece;
}
