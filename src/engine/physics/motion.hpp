// Private to physics: carries a Rigidbody's fields and pose into the solver before each step, and back after it.
#pragma once

#include "engine/physics/world.hpp"

namespace physics
{
struct Motion
{
    explicit Motion(Rigidbody& body) : _body(body) {}

    // Those of all live bodies.
    static std::vector<Motion*>& All();

    static Motion& Of(Rigidbody& body) { return *body._motion; }

    // The parts of a step, in order, each done for all bodies. A kinematic body takes part in the first only.
    void BeginStep();

    void Gather(Proxy& proxy) { _gathered.push_back(&proxy); }

    void EnterSolver(float seconds);
    void Drive(float seconds);
    void LeaveSolver();

    // Takes the body out of the solver's world.
    void Stop();

    void Interpolate(float blend);

    bool IsDynamic() const { return !_body.isKinematic; }

    bool IsAwake() const { return _solved && _solved->isActive(); }

    // The collider behind a child index of the body's shape. Valid from the solver's run until game code runs.
    Proxy& ProxyAt(int child) const { return *_gathered[_gathered.size() == 1 ? 0 : static_cast<std::size_t>(child)]; }

    bool isTouching = false;

private:
    // A collider as it was when the body's shape was built.
    struct Piece
    {
        ShapePtr shape;
        btTransform poseInObject;
        Layer layer;
    };

    // What the game may change to wake a sleeping body.
    struct Inputs
    {
        Vec3 velocity;
        Vec3 angularVelocity;
        Vec3 gravity;
        Freeze constraints = Freeze::None;

        bool operator==(const Inputs&) const = default;
    };

    Inputs ReadInputs() const;
    bool FitsColliders(const btTransform& objectPose) const;
    void Rebuild(const btTransform& objectPose);
    void BuildShape();
    void Accelerate(float seconds);
    void Wake();
    void Sleep();
    void GiveMass();
    void ClearForces();
    void RemoveFromWorld();

    Rigidbody& _body;
    std::vector<Proxy*> _gathered;
    std::vector<Piece> _pieces;
    ShapePtr _shape;
    std::unique_ptr<btRigidBody> _solved;
    btTransform _massFrame; // the centre of mass, in the object's unscaled frame
    float _mass = 0.0f;
    float _innerRadius = 0.0f;
    Vec3 _spot;
    float _secondsOnSpot = 0.0f;

    // As the last step left them.
    Inputs _inputs;
    Vec3 _position;
    Quat _rotation;

    // From the pose after the last step back to the one before it.
    Vec3 _shiftBack;
    Quat _turnBack;
};
} // namespace physics
