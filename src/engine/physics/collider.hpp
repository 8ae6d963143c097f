// Colliders give objects a solid shape, or a volume that reports what enters it:
//
//     bead.Add<SphereCollider>(0.15f);
//     plate.Add<BoxCollider>(Vec3{1.0f, 0.5f, 1.0f}).SetTrigger(true);
//
// A collider follows its object's pose, scale and layer, and is absent while it is disabled, inactive or of size 0.
// It belongs to the nearest Rigidbody on or above its object; without one it stands where it is put.
#pragma once

#include "engine/math/geometry.hpp"
#include "engine/mesh/mesh.hpp"
#include "engine/scene/scene_object.hpp"

#include <memory>

class Rigidbody;

namespace physics
{
struct Proxy;
}

enum class ColliderAxis
{
    X,
    Y,
    Z,
};

// A collider's shape, in its object's own space.
struct ColliderForm
{
    enum class Kind
    {
        Sphere,
        Box,
        Capsule,
        Cylinder,
        Hull,
        Triangles,
    };

    Kind kind = Kind::Sphere;
    Vec3 center;
    Vec3 size;
    float radius = 0.0f;
    float height = 0.0f;
    ColliderAxis axis = ColliderAxis::Y;
    MeshPtr mesh;
};

class Collider : public Component
{
public:
    ~Collider() override;

    // Set these in the template. Two surfaces use their mean friction and the greater bounce.
    float friction = 0.6f;
    float bounce = 0.0f;

    bool IsTrigger() const { return _isTrigger; }

    void SetTrigger(bool isTrigger);
    void SetCenter(Vec3 center);

    const ColliderForm& Form() const { return _form; }

    // Valid while inactive too.
    Bounds WorldBounds() const;

    Ref<Rigidbody> Body() const;

protected:
    explicit Collider(ColliderForm form);

    ColliderForm& ChangeForm();

private:
    friend class Rigidbody;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged() override;

    ColliderForm _form;
    bool _isTrigger = false;
    std::unique_ptr<physics::Proxy> _proxy;
};

// Takes the largest of its object's three scales.
class SphereCollider : public Collider
{
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider({.center = center, .radius = radius}) {}

    float Radius() const { return Form().radius; }

    void SetRadius(float radius) { ChangeForm().radius = radius; }
};

class BoxCollider : public Collider
{
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = {})
        : Collider({.kind = ColliderForm::Kind::Box, .center = center, .size = size})
    {}
};

// The height includes both round ends.
class CapsuleCollider : public Collider
{
public:
    CapsuleCollider(float radius, float height, ColliderAxis axis = ColliderAxis::Y, Vec3 center = {})
        : Collider({ColliderForm::Kind::Capsule, center, {}, radius, height, axis})
    {}
};

class CylinderCollider : public Collider
{
public:
    CylinderCollider(float radius, float height, ColliderAxis axis = ColliderAxis::Y, Vec3 center = {})
        : Collider({ColliderForm::Kind::Cylinder, center, {}, radius, height, axis})
    {}
};

// The convex wrapping of a mesh; that of a fine mesh is simplified.
class HullCollider : public Collider
{
public:
    explicit HullCollider(MeshPtr mesh) : Collider({.kind = ColliderForm::Kind::Hull, .mesh = std::move(mesh)}) {}
};

// The very triangles of a mesh, for ground and bowls: keep it coarse. It is a surface with no inside, rays see only
// its front, and it cannot be part of a body that the solver moves.
class MeshCollider : public Collider
{
public:
    explicit MeshCollider(MeshPtr mesh) : Collider({.kind = ColliderForm::Kind::Triangles, .mesh = std::move(mesh)}) {}
};
