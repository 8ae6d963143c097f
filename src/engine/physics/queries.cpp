// A scene has hundreds of colliders and asks a few questions a frame, so a query simply goes through their bounds.
#include "engine/physics/physics.hpp"
#include "engine/physics/proxy.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace physics
{
namespace
{
// Slack at both ends of the tested stretch, so that a surface lying right on the bounds is not
// lost at the first or last point.
constexpr float kRunUp = 0.05f;

// A shape, or a bare point, sent along a ray.
struct Cast
{
    // AllHits gives the direction a length of 1, which makes distances along the ray world units.
    // The tests below count on it.
    Ray ray;
    float length;
    // Null for a bare point.
    ShapePtr shape;
    Quat rotation;

    btTransform PoseAt(float distance) const { return ToBullet(ray.At(distance), rotation); }
};

// The stretch of a ray that lies within a box, as distances from its origin, and the normal of the
// face it enters by.
struct Passage
{
    float enter = -kUnlimited; // negative when the ray starts inside
    float leave = kUnlimited;
    Vec3 normal;
};

// Cuts the ray with the three pairs of faces in turn, keeping the latest entry and the earliest
// exit. From x = -5 along +x, a box from -1 to 1 is entered at 4 with the normal -x and left at 6.
std::optional<Passage> PassThrough(const Ray& ray, Vec3 min, Vec3 max)
{
    Passage passage;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float toMin = min[axis] - ray.origin[axis];
        const float toMax = max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray that runs along a pair of faces is either between them all the way or outside the
        // box for good. Dividing by such a speed would give infinities or NaN.
        if (std::abs(speed) < 1e-9f)
        {
            if (toMin > 0.0f || toMax < 0.0f)
                return std::nullopt;
            continue;
        }
        if (const float enter = std::min(toMin / speed, toMax / speed); enter > passage.enter)
        {
            passage.enter = enter;
            passage.normal = kZero;
            passage.normal[axis] = -Sign(speed);
        }
        passage.leave = std::min(passage.leave, std::max(toMin / speed, toMax / speed));
    }
    // An entry later than the exit is a miss, and a negative exit means that the box lies behind.
    return passage.enter <= passage.leave && passage.leave >= 0.0f ? std::optional(passage) : std::nullopt;
}

bool IsSphere(const ShapePtr& shape)
{
    return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

// Treats the cast as a bare point against a sphere of both radii together. With radii of 1 and
// 0.5, a nearest approach at 10 and a miss of 0.9, the half chord is sqrt(2.25 - 0.81) = 1.2, so
// the hit is at 8.8. A start inside gives a negative distance, which AllHits drops.
std::optional<RayHit> HitSphere(const Cast& cast, const Proxy& sphere)
{
    const float radius = sphere.solid.shape->getMargin(); // A sphere is all margin.
    const float reach = radius + (cast.shape ? cast.shape->getMargin() : 0.0f);
    const Vec3 center = FromBullet(sphere.pose.getOrigin());
    const float nearest = Dot(center - cast.ray.origin, cast.ray.direction);
    const float miss = Distance(cast.ray.At(nearest), center);
    if (miss > reach)
        return std::nullopt;
    const float distance = nearest - std::sqrt(reach * reach - miss * miss);
    const Vec3 normal = Normalized(cast.ray.At(distance) - center);
    // The point lies on the collider's surface, not at the centre of the cast sphere.
    return RayHit{.point = center + normal * radius, .normal = normal, .distance = distance};
}

std::optional<RayHit> HitBox(const Ray& ray, const Proxy& box)
{
    const btMatrix3x3& axes = box.pose.getBasis();
    // A vector to the left of a Bullet matrix is multiplied by its transpose, which for a rotation
    // is its inverse. So both origin and direction end up in the box's space, where its faces lie
    // along the axes.
    const Ray local{FromBullet(box.pose.invXform(ToBullet(ray.origin))), FromBullet(ToBullet(ray.direction) * axes)};
    const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*box.solid.shape).getHalfExtentsWithMargin());
    const auto passage = PassThrough(local, -half, half);
    if (!passage)
        return std::nullopt;
    return RayHit{.point = ray.At(passage->enter),
                  .normal = FromBullet(axes * ToBullet(passage->normal)),
                  .distance = passage->enter};
}

// Only the stretch near the collider is tested, since Bullet's precision falls with the length.
std::optional<RayHit> HitAnyShape(const Cast& cast, const Proxy& proxy, float from, float to)
{
    const btTransform start = cast.PoseAt(from);
    const btTransform end = cast.PoseAt(to);
    btCollisionObject target;
    target.setCollisionShape(proxy.solid.shape.get());
    const auto hitOf = [&](const auto& result) -> std::optional<RayHit> {
        if (!result.hasHit())
            return std::nullopt;
        // The fraction counts from the start of the stretch, not of the ray: between 2 and 6, a
        // fraction of 0.25 is a distance of 3.
        return RayHit{.point = FromBullet(result.m_hitPointWorld),
                      .normal = Normalized(FromBullet(result.m_hitNormalWorld)),
                      .distance = Lerp(from, to, result.m_closestHitFraction)};
    };

    if (cast.shape)
    {
        btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
        btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(cast.shape.get()), start, end, &target,
                                            proxy.solid.shape.get(), proxy.pose, result, 0.0f);
        return hitOf(result);
    }
    btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
    // Triangles are met from their front only, and convex shapes are tested with GJK in place of
    // Bullet's default sub-simplex cast.
    result.m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(start, end, &target, proxy.solid.shape.get(), proxy.pose, result);
    return hitOf(result);
}

bool StartsIn(const Cast& cast, const Proxy& proxy)
{
    if (cast.shape)
        return Intersect(*cast.shape, cast.PoseAt(0.0f), *proxy.solid.shape, proxy.pose);
    // A triangle mesh is a surface without an inside, so a bare point never starts in one. For
    // convex shapes a sphere of radius 0 plays the point.
    return proxy.solid.shape->isConvex() &&
           Intersect(btSphereShape(0.0f), cast.PoseAt(0.0f), *proxy.solid.shape, proxy.pose);
}

// Goes from cheap to costly: the bounds, then the exact formulas for spheres and boxes, and
// Bullet's own casts for the rest.
std::optional<RayHit> Hit(const Cast& cast, Vec3 castExtents, const Proxy& proxy)
{
    // Growing the bounds by the cast's half size lets its middle be tested as a bare ray.
    const auto near = PassThrough(cast.ray, proxy.bounds.min - castExtents, proxy.bounds.max + castExtents);
    if (!near || near->enter > cast.length)
        return std::nullopt;
    if (IsSphere(proxy.solid.shape) && (!cast.shape || IsSphere(cast.shape)))
        return HitSphere(cast, proxy);
    if (proxy.solid.shape->getShapeType() == BOX_SHAPE_PROXYTYPE && !cast.shape)
        return HitBox(cast.ray, proxy);
    // Only a cast that starts within the grown bounds can start in the collider, so the others are
    // spared this test.
    if (near->enter <= 0.0f && StartsIn(cast, proxy))
        return std::nullopt;
    // Bounds entered at 4 and left at 6 are searched from 3.95 to 6.05, or to 5 if the cast is
    // that long.
    return HitAnyShape(cast, proxy, std::max(0.0f, near->enter - kRunUp), std::min(cast.length, near->leave + kRunUp));
}

template <class Visitor>
void ForEachCollider(LayerMask layers, const Visitor& visit)
{
    for (Proxy* proxy : Proxy::All())
    {
        // A stale proxy may hold an old layer, so its object is asked. Colliders on other layers
        // are passed over without being refreshed.
        if (!layers.Has(proxy->isStale ? proxy->collider.Object().GetLayer() : proxy->layer))
            continue;
        proxy->Refresh();
        if (proxy->solid.shape)
            visit(*proxy);
    }
}

std::vector<RayHit> AllHits(Cast cast, LayerMask layers)
{
    std::vector<RayHit> hits;
    cast.ray.direction = Normalized(cast.ray.direction);
    // Written this way round, the test turns away a NaN length as well.
    if (cast.ray.direction == kZero || !(cast.length > 0.0f))
        return hits;

    // The shape does not turn on its way, so its extents at the start hold for the whole cast.
    const Vec3 extents = cast.shape ? BoundsOf(*cast.shape, cast.PoseAt(0.0f)).Extents() : kZero;
    ForEachCollider(layers, [&](const Proxy& proxy) {
        auto hit = Hit(cast, extents, proxy);
        // Spheres and boxes that the ray starts in come back with a negative distance. The upper
        // limit matters too, since a shape may be met well after its bounds.
        if (!hit || hit->distance < 0.0f || hit->distance > cast.length)
            return;
        hit->collider = proxy.collider;
        hit->object = proxy.collider.Object();
        hits.push_back(*hit);
    });
    // Being stable, the sort leaves hits at equal distances in the order of Proxy::All().
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

// Needs the hits sorted, as AllHits returns them.
std::optional<RayHit> Nearest(const std::vector<RayHit>& hits)
{
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Overlapping(ShapePtr shape, const btTransform& pose, LayerMask layers)
{
    // A sphere or box too small to have a shape is asked about as a point.
    if (!shape)
        shape = std::make_shared<btSphereShape>(0.0f);
    std::vector<Ref<Collider>> found;
    const Bounds bounds = BoundsOf(*shape, pose);
    ForEachCollider(layers, [&](const Proxy& proxy) {
        if (Overlap(bounds, proxy.bounds) && Intersect(*shape, pose, *proxy.solid.shape, proxy.pose))
            found.emplace_back(proxy.collider);
    });
    return found;
}
} // namespace

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers)
{
    return Nearest(RaycastAll(ray, length, layers));
}

std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers)
{
    return AllHits({ray, length}, layers);
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers)
{
    return Nearest(SphereCastAll(ray, radius, length, layers));
}

std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers)
{
    // A radius under 0.0001 gives no shape, and the cast goes on as a bare ray.
    return AllHits({ray, length, MakeSphere(radius).shape}, layers);
}

std::optional<RayHit> BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation, float length, LayerMask layers)
{
    return Nearest(BoxCastAll(ray, halfExtents, rotation, length, layers));
}

std::vector<RayHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, float length, LayerMask layers)
{
    return AllHits({ray, length, MakeBox(halfExtents).shape, rotation}, layers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers)
{
    return Overlapping(MakeSphere(radius).shape, ToBullet(center, {}), layers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers)
{
    return Overlapping(MakeBox(halfExtents).shape, ToBullet(center, rotation), layers);
}
} // namespace physics
