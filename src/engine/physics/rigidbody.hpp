#pragma once

#include "engine/scene/scene_object.hpp"

#include <memory>
#include <optional>

namespace physics
{
struct Motion;
}

// World axes along or about which the solver may not move a body; join them with `|`.
enum class Freeze : std::uint8_t
{
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b)
{
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

// Lets the solver move an object, with the colliders on and below it; it meets others on the layer of the first.
// Writing the object's pose, or moving its parent, takes the body along. Every field may change at any time.
//
// Between steps a body is drawn a little behind its pose. What must keep pace with its picture, such as a chase
// camera, follows SceneObject::DrawMatrix.
class Rigidbody : public Component
{
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic = false; // moved by the game alone; it still pushes others and sets off triggers
    bool useGravity = true;
    bool isContinuous = true; // swept when fast, so that it cannot pass through a thin wall
    float mass = 1.0f;
    float drag = 0.0f; // share of the speed lost in a second
    float angularDrag = 0.05f;
    float maxAngularSpeed = 7.0f;
    Freeze constraints = Freeze::None;
    Vec3 velocity;
    Vec3 angularVelocity; // radians a second

    Vec3 Position() const { return Object().Position(); }

    // Puts the body there at the next step, leaving its velocity alone. The solver then pushes it out of what it hit.
    void MovePosition(Vec3 position) { _destination = position; }

    // Where the next step will begin.
    Vec3 Destination() const { return _destination.value_or(Position()); }

    // These act for the length of the next step: a force of 100 on a mass of 1 gives 2 units a second.
    void AddForce(Vec3 force) { _force += force; }

    void AddAcceleration(Vec3 acceleration) { _force += acceleration * mass; }

    void AddTorque(Vec3 torque) { _torque += torque; }

    void AddAngularAcceleration(Vec3 acceleration) { _angularAcceleration += acceleration; }

    // Away from the centre, fading to nothing at the radius.
    void AddExplosionForce(float force, Vec3 center, float radius);

    // Acts at once.
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

    bool IsSleeping() const;

private:
    friend struct physics::Motion;

    void OnEnable() override;
    void OnDisable() override;
    void RegroupColliders();

    Vec3 _force;
    Vec3 _torque;
    Vec3 _angularAcceleration;
    std::optional<Vec3> _destination;
    std::unique_ptr<physics::Motion> _motion;
};
