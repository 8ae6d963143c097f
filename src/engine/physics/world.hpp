// Private to physics: Bullet's world. It holds the bodies that the solver moves, and every other solid collider as
// an obstacle of its own. Triggers and queries do without it.
#pragma once

#include "engine/physics/proxy.hpp"

#include <btBulletDynamicsCommon.h>

#include <array>

namespace physics
{
class World
{
public:
    World();

    void Add(btCollisionObject& object, Layer layer);

    // Both wake what lay against the object.
    void Remove(btCollisionObject& object);
    void Move(btCollisionObject& object, const btTransform& pose);

    // Wakes what lies against the object, or will once it has gone a little further.
    void WakeAround(const btCollisionObject& object, Vec3 ahead = {});

    void PlaceObstacle(Proxy& proxy);
    void RemoveObstacle(Proxy& proxy);

    void Solve(float seconds);

    std::span<btPersistentManifold* const> Manifolds();

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    std::array<LayerMask, 32> meetings;

private:
    struct PairFilter : btOverlapFilterCallback
    {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    PairFilter _filter;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

World& TheWorld();
} // namespace physics
