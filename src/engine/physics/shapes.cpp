/*
 * Builds Bullet's shapes from collider forms and answers questions about their bounds and
 * overlaps. MakeSolid picks a builder by the form's kind, and a form without size or mesh ends as
 * a Solid with a null shape, which callers must check for. What is costly to find from a mesh is
 * worked out once, unscaled, and shared by the solids made from it at different scales. Intersect
 * measures convex pairs with GJK and takes a mesh triangle by triangle.
 */
#include "engine/physics/shapes.hpp"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <map>

namespace physics
{
namespace
{
constexpr float kSmallestSize = 1e-4f;
constexpr float kEdgeRounding = 0.02f;
// A larger mesh gives its hull the farthest vertex in each of as many directions: the points of two hulls that come
// near are searched through several times in each step, and a heap of them can have a thousand such pairs.
constexpr std::size_t kMostExactHullVertices = 64;
constexpr int kHullDirections = 64;

float Smallest(Vec3 v)
{
    return std::min({v.x, v.y, v.z});
}

float Largest(Vec3 v)
{
    return std::max({v.x, v.y, v.z});
}

// Bullet rounds edges by a margin, which must stay well inside the shape.
float MarginFor(Vec3 halfExtents)
{
    // A smallest half extent of 0.5 gets the full 0.02, one of 0.01 only 0.005.
    return std::min(kEdgeRounding, Smallest(halfExtents) * 0.5f);
}

// What is worked out from a mesh is kept for as long as the mesh lives.
template <class T>
std::shared_ptr<T> Cached(const MeshPtr& mesh)
{
    // The weak keys do not keep a mesh alive. They are ordered by owner, which stays the same
    // after the mesh has died, so the map's order holds.
    static std::map<std::weak_ptr<const Mesh>, std::shared_ptr<T>, std::owner_less<>> cache;
    if (const auto known = cache.find(mesh); known != cache.end())
        return known->second;
    // Entries of dead meshes go only when a new mesh comes in. Solids that still use a tree hold
    // their own share of it.
    std::erase_if(cache, [](const auto& entry) { return entry.first.expired(); });
    return cache[mesh] = std::make_shared<T>(*mesh);
}

struct HullPoints
{
    explicit HullPoints(const Mesh& mesh)
    {
        if (mesh.vertices.size() <= kMostExactHullVertices)
            for (const Vertex& vertex : mesh.vertices)
                Add(vertex.position);
        else
            for (int i = 0; i < kHullDirections; ++i)
                AddFarthest(mesh, SpiralDirection(i));
    }

    // Evenly spread over the sphere, from pole to pole.
    static Vec3 SpiralDirection(int index)
    {
        // Index 0 gives a height of 1 and index 63 gives -1. Rounding could take the root below
        // just under zero at the poles, hence the max.
        const float y = 1.0f - 2.0f * float(index) / float(kHullDirections - 1);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float goldenTurns = 2.399963f * float(index);
        return {ring * std::cos(goldenTurns), y, ring * std::sin(goldenTurns)};
    }

    void AddFarthest(const Mesh& mesh, Vec3 direction)
    {
        // The search needs at least one vertex, which holds because only meshes of more than 64
        // come this way.
        Add(std::ranges::max(mesh.vertices, {}, [&](const Vertex& v) { return Dot(v.position, direction); }).position);
    }

    void Add(Vec3 point)
    {
        // Several directions often find the same vertex, and meshes repeat a position where faces
        // meet. Duplicates would only add to the solver's work.
        if (std::ranges::find(points, point) == points.end())
            points.push_back(point);
        bounds.Include(point);
    }

    std::vector<Vec3> points;
    Bounds bounds;
};

struct TriangleTree
{
    explicit TriangleTree(const Mesh& mesh)
    {
        const auto corner = [&](std::size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]].position); };
        // Leaves out triangles with next to no area, which have no usable normal, and up to two
        // indices left over at the end.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            if ((corner(i + 1) - corner(i)).cross(corner(i + 2) - corner(i)).length2() > 1e-14f)
                triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // The shape stays null, which MakeTriangles checks.
        if (triangles.getNumTriangles() == 0)
            return;
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
        // Records how neighbouring triangles meet, which Bullet needs to correct the normals of
        // contacts on shared edges.
        btGenerateInternalEdgeInfo(shape.get(), &edges);
    }

    // The shape points to the two members above it, so it is declared last and destroyed first,
    // and the tree must stay where it was built.
    btTriangleMesh triangles;
    btTriangleInfoMap edges;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// Bullet's scaled shape only points to the one it scales, so this one also holds the tree that
// owns it. The base is built before the member, while the argument has not yet been moved from.
struct ScaledTriangles : btScaledBvhTriangleMeshShape
{
    ScaledTriangles(std::shared_ptr<TriangleTree> shared, Vec3 scale)
        : btScaledBvhTriangleMeshShape(shared->shape.get(), ToBullet(scale)), tree(std::move(shared))
    {}

    std::shared_ptr<TriangleTree> tree;
};

Solid MakeTriangles(const MeshPtr& mesh, Vec3 scale)
{
    const auto tree = Cached<TriangleTree>(mesh);
    if (!tree->shape || Smallest(glm::abs(scale)) < kSmallestSize)
        return {};
    // At a scale of one the tree's own shape serves directly. The pointer shares ownership of the
    // whole tree, not of the shape alone.
    if (Distance(scale, kOne) < kSmallestSize)
        return {ShapePtr(tree, tree->shape.get())};
    return {std::make_shared<ScaledTriangles>(tree, scale)};
}

// Its box in the world is found from its points, not by turning its own box, which would be up to half as wide again:
// such boxes overlap in a heap about twice as often, and each overlap costs a test and wakes what sleeps.
struct TightHull : btConvexHullShape
{
    void getAabb(const btTransform& pose, btVector3& aabbMin, btVector3& aabbMax) const override
    {
        getAabbSlow(pose, aabbMin, aabbMax);
    }
};

Solid MakeHull(const MeshPtr& mesh, Vec3 scale)
{
    const auto hull = Cached<HullPoints>(mesh);
    // The sign of the scale is dropped for sizes only. The points below keep it, so a mirrored
    // object gets a mirrored hull.
    const Vec3 scaledHalf = hull->bounds.Extents() * glm::abs(scale);
    if (Largest(scaledHalf) < kSmallestSize)
        return {};

    // A hull's margin is added outside its points, so they are drawn in by as much.
    const Vec3 half = glm::max(scaledHalf, kSmallestSize);
    const float margin = MarginFor(half);
    const auto shape = std::make_shared<TightHull>();
    // With a half size of 1 and a margin of 0.02, a point at the edge goes to 0.98 and the margin
    // brings the surface back to 1.
    for (const Vec3 point : hull->points)
        shape->addPoint(ToBullet((point - hull->bounds.Center()) * scale * (half - margin) / half), false);
    shape->setMargin(margin);
    // Adding points with false puts off this sum, which is done once now that the points and
    // margin are final.
    shape->recalcLocalAabb();
    return {shape, hull->bounds.Center()};
}

template <class AlongX, class AlongY, class AlongZ, class... Args>
ShapePtr MakeAlong(ColliderAxis axis, Args... args)
{
    if (axis == ColliderAxis::X)
        return std::make_shared<AlongX>(args...);
    if (axis == ColliderAxis::Y)
        return std::make_shared<AlongY>(args...);
    return std::make_shared<AlongZ>(args...);
}

// Takes a scale without signs. The larger scale across the axis sets the radius: along Y, a radius
// of 0.5 and a height of 2 at scale (2, 3, 1) become 1 and 6.
Solid MakeRod(const ColliderForm& form, Vec3 scale)
{
    const int axis = static_cast<int>(form.axis);
    const float radius = form.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float height = std::max(form.height * scale[axis], kSmallestSize);
    if (radius < kSmallestSize)
        return {};
    // The form's height includes the caps and Bullet's does not, so 6 with a radius of 1 leaves 4
    // between them. A rod shorter than its caps becomes a ball.
    if (form.kind == ColliderForm::Kind::Capsule)
        return {MakeAlong<btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ>(form.axis, radius,
                                                                            std::max(0.0f, height - 2.0f * radius))};
    Vec3 half{radius};
    half[axis] = height * 0.5f;
    const ShapePtr shape = MakeAlong<btCylinderShapeX, btCylinderShape, btCylinderShapeZ>(form.axis, ToBullet(half));
    shape->setMargin(MarginFor(half));
    return {shape};
}

Solid MakeUncentered(const ColliderForm& form, Vec3 scale)
{
    switch (form.kind)
    {
    // A ball cannot be stretched, so the largest scale counts.
    case ColliderForm::Kind::Sphere: return MakeSphere(form.radius * Largest(glm::abs(scale)));
    case ColliderForm::Kind::Box: return MakeBox(form.size * scale * 0.5f);
    case ColliderForm::Kind::Capsule:
    case ColliderForm::Kind::Cylinder: return MakeRod(form, glm::abs(scale));
    case ColliderForm::Kind::Hull: return form.mesh ? MakeHull(form.mesh, scale) : Solid{};
    case ColliderForm::Kind::Triangles: return form.mesh ? MakeTriangles(form.mesh, scale) : Solid{};
    }
    return {};
}

bool ConvexIntersect(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB)
{
    btGjkEpaSolver2::sResults gap;
    // No distance comes back when the cores themselves overlap, and that counts as touching.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1.0f, 0.0f, 0.0f}, gap))
        return true;
    // Spheres of radius 1 and 0.5 have points for cores: with centres 1.4 apart they touch, as 1.4
    // is under 1.5.
    return gap.distance <= a.getMargin() + b.getMargin(); // The distance is between the cores.
}

struct TriangleProbe : btTriangleCallback
{
    TriangleProbe(const btConvexShape& shape, const btTransform& poseInMesh) : convex(shape), pose(poseInMesh) {}

    void processTriangle(btVector3* corners, int, int) override
    {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // With Bullet's default margin the triangle would be felt before it is reached.
        triangle.setMargin(0.0f);
        // Bullet offers no way to end the walk early, so after the first touch the remaining
        // triangles skip the costly test.
        touches = touches || ConvexIntersect(convex, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    btTransform pose;
    bool touches = false;
};
} // namespace

Solid MakeSolid(const ColliderForm& form, Vec3 scale)
{
    Solid solid = MakeUncentered(form, scale);
    // A hull is built around the middle of its mesh, so that middle is added to the form's own
    // offset.
    solid.center += form.center;
    return solid;
}

Solid MakeSphere(float radius)
{
    return {radius < kSmallestSize ? nullptr : std::make_shared<btSphereShape>(radius)};
}

Solid MakeBox(Vec3 halfExtents)
{
    // Only a box that is tiny in all directions has no shape. A flat one is thickened: half
    // extents of (1, 0, 1) become (1, 0.0001, 1).
    if (Largest(glm::abs(halfExtents)) < kSmallestSize)
        return {};
    const Vec3 half = glm::max(glm::abs(halfExtents), kSmallestSize);
    const auto shape = std::make_shared<btBoxShape>(ToBullet(half));
    // Bullet draws a box's core in by the margin, so the outer size stays the same.
    shape->setMargin(MarginFor(half) * 0.25f);
    return {shape};
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose)
{
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

bool Intersect(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB)
{
    // Puts the convex shape first, so that the rest deals with one order only. With two meshes the
    // answer is false.
    if (!a.isConvex())
        return b.isConvex() && Intersect(b, poseB, a, poseA);
    const auto& convex = static_cast<const btConvexShape&>(a);
    if (b.isConvex())
        return ConvexIntersect(convex, poseA, static_cast<const btConvexShape&>(b), poseB);

    // Working in the mesh's space spares turning its triangles, and the bounds there limit the
    // walk to those near the shape.
    TriangleProbe probe(convex, poseB.inverseTimes(poseA));
    const Bounds reach = BoundsOf(convex, probe.pose);
    static_cast<const btConcaveShape&>(b).processAllTriangles(&probe, ToBullet(reach.min), ToBullet(reach.max));
    return probe.touches;
}
} // namespace physics
