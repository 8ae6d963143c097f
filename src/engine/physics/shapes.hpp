// Private to physics: Bullet's shapes for our colliders, and the geometry that is asked of them.
#pragma once

#include "engine/physics/collider.hpp"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace physics
{
inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

inline bool Overlap(const Bounds& a, const Bounds& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

using ShapePtr = std::shared_ptr<btCollisionShape>;

// A form at one scale. Convex shapes are built around their middle, which is their centre of mass.
struct Solid
{
    ShapePtr shape; // null when it has no size
    Vec3 center;    // in the object's unscaled space
};

Solid MakeSolid(const ColliderForm& form, Vec3 scale);
Solid MakeSphere(float radius);
Solid MakeBox(Vec3 halfExtents);

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose);

// Two triangle meshes never intersect.
bool Intersect(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
               const btTransform& poseB);
} // namespace physics
