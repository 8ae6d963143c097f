/*
 * Sets up Bullet's world and keeps it in line with the proxies. PlaceObstacle compares a proxy
 * with the obstacle it already has and then leaves, moves or rebuilds it, while Add, Remove and
 * Move also wake the bodies nearby. Solve advances everything by one step, after which Manifolds
 * gives access to the contacts that Bullet holds.
 */
#include "engine/physics/world.hpp"

#include "engine/physics/sphere_contact.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

namespace physics
{
namespace
{
constexpr int kSolverIterations = 8;
constexpr float kPushOutShare = 0.8f; // of a penetration, in each step
// Bullet takes this off the depth before it applies the share above: a body 0.012 deep counts as
// 0.010 deep, and the step aims to push it out by 0.008.
constexpr float kAllowedPenetration = 0.002f;
constexpr float kSlowestBounce = 1.0f;
constexpr int kPooledContacts = 512; // more come from the heap

btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

// Keeps a body from tripping over the edges between the triangles of a smooth surface.
bool SmoothInnerEdges(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int part, int triangle)
{
    // Bullet's function wants the side with the triangle first, hence `b` before `a`.
    btAdjustInternalEdgeContacts(point, b, a, part, triangle);
    return true;
}

// Null for an obstacle.
btRigidBody* BodyOf(const btBroadphaseProxy& handle)
{
    return btRigidBody::upcast(static_cast<btCollisionObject*>(handle.m_clientObject));
}

struct Waker : btBroadphaseAabbCallback
{
    bool process(const btBroadphaseProxy* handle) override
    {
        // The forced call takes effect whatever state the body is in, where the plain setter would
        // leave some states alone.
        if (btRigidBody* body = BodyOf(*handle); body && (handle->m_collisionFilterGroup & layers) != 0)
            body->forceActivationState(DISABLE_DEACTIVATION);
        return true;
    }

    int layers = 0;
};
} // namespace

World& TheWorld()
{
    static auto* world = new World; // never freed: objects may outlive every static
    return *world;
}

World::World() : _configuration(SmallPools())
{
    // Add copies an object's mask into its broadphase handle, so a later change here does not by
    // itself reach objects that are already in the world.
    meetings.fill(kAllLayers);
    _world.setGravity({0.0f, 0.0f, 0.0f}); // Each body applies its own.
    // A step then skips the boxes of sleeping objects, and obstacles are always asleep. That is
    // why Move has to update the box itself.
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
    _dispatcher.setDispatcherFlags(0); // Small shapes keep their contacts over the same gap as large ones.
    UseSteadySphereContacts(_dispatcher);

    // Pushing out of a penetration never adds speed, so a body that is moved into a slope neither sinks nor bounces.
    btContactSolverInfo& solver = _world.getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    solver.m_splitImpulse = 1;
    // Bullet handles a contact apart from the velocities once its distance, with the slop added,
    // is no greater than this. Zero takes in every penetration deeper than the slop.
    solver.m_splitImpulsePenetrationThreshold = 0.0f;
    solver.m_erp2 = kPushOutShare;
    solver.m_linearSlop = kAllowedPenetration;
    solver.m_restitutionVelocityThreshold = kSlowestBounce;

    // These callbacks are Bullet's globals, not settings of this world. This one is called only
    // for objects with the custom material flag, which PlaceObstacle gives to concave shapes.
    gContactAddedCallback = SmoothInnerEdges;
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getFriction() + b->getFriction()) * 0.5f;
    };
    // The bouncier side decides: 0 against 0.5 gives 0.5, where friction of 0.2 against 0.6 gives
    // the mean, 0.4.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

bool World::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    // Each side's mask must accept the other's group, and at least one side must be a rigid body,
    // so obstacles never pair up with each other.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 && (BodyOf(*a) || BodyOf(*b));
}

void World::Add(btCollisionObject& object, Layer layer)
{
    // With a mask of zero, an empty shape meets nothing, and wakes nothing either.
    const bool isEmpty = object.getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE;
    const int group = static_cast<int>(LayerMask(layer).bits);
    const int mask = isEmpty ? 0 : static_cast<int>(meetings[static_cast<std::size_t>(layer)].bits);
    if (btRigidBody* body = btRigidBody::upcast(&object))
        _world.addRigidBody(body, group, mask);
    else
        _world.addCollisionObject(&object, group, mask);
    // The box that WakeAround reads exists only once the object is in the world. For the same
    // reason Remove wakes first.
    WakeAround(object);
}

void World::Remove(btCollisionObject& object)
{
    WakeAround(object);
    _world.removeCollisionObject(&object);
}

void World::Move(btCollisionObject& object, const btTransform& pose)
{
    // Once at the old place, for what rested there, and once at the new one, after the box has
    // been updated.
    WakeAround(object);
    object.setWorldTransform(pose);
    _world.updateSingleAabb(&object);
    WakeAround(object);
}

void World::WakeAround(const btCollisionObject& object, Vec3 ahead)
{
    const btBroadphaseProxy& handle = *object.getBroadphaseHandle();
    Waker waker;
    waker.layers = handle.m_collisionFilterMask;
    // The box grows only towards the movement: an `ahead` of (1, -2, 0) lowers the minimum by 2 in
    // y and raises the maximum by 1 in x.
    _broadphase.aabbTest(handle.m_aabbMin + ToBullet(glm::min(ahead, kZero)),
                         handle.m_aabbMax + ToBullet(glm::max(ahead, kZero)), waker);
}

void World::PlaceObstacle(Proxy& proxy)
{
    proxy.Refresh();
    // The user index remembers the layer that the obstacle was added with. A new shape or layer
    // needs a new obstacle, while a new pose only needs a move.
    if (proxy.obstacle && proxy.obstacleShape == proxy.solid.shape &&
        proxy.obstacle->getUserIndex() == static_cast<int>(proxy.layer))
    {
        // An obstacle that stands still must not be moved, since that would wake its neighbours in
        // every step.
        if (!(proxy.obstacle->getWorldTransform() == proxy.pose))
            Move(*proxy.obstacle, proxy.pose);
        return;
    }

    RemoveObstacle(proxy);
    if (!proxy.solid.shape || meetings[static_cast<std::size_t>(proxy.layer)].bits == 0)
        return;
    // Bullet keeps only a bare pointer to the shape, so the proxy holds on to it for as long as
    // the obstacle exists.
    proxy.obstacleShape = proxy.solid.shape;
    proxy.obstacle = std::make_unique<btCollisionObject>();
    btCollisionObject& obstacle = *proxy.obstacle;
    obstacle.setCollisionShape(proxy.obstacleShape.get());
    obstacle.setWorldTransform(proxy.pose);
    obstacle.setFriction(proxy.collider.friction);
    obstacle.setRestitution(proxy.collider.bounce);
    // NoteTouch gets from a contact back to the proxy through this.
    obstacle.setUserPointer(&proxy);
    obstacle.setUserIndex(static_cast<int>(proxy.layer));
    obstacle.setActivationState(ISLAND_SLEEPING);
    if (proxy.obstacleShape->isConcave())
        obstacle.setCollisionFlags(obstacle.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    Add(obstacle, proxy.layer);
}

void World::RemoveObstacle(Proxy& proxy)
{
    // The order matters: the world lets go of the object before it is destroyed, and the object
    // goes before its shape. Without an obstacle this does nothing.
    if (proxy.obstacle)
        Remove(*proxy.obstacle);
    proxy.obstacle.reset();
    proxy.obstacleShape.reset();
}

void World::Solve(float seconds)
{
    // With zero substeps Bullet takes the whole time as a single step and carries no remainder
    // over.
    _world.stepSimulation(seconds, 0);
}

std::span<btPersistentManifold* const> World::Manifolds()
{
    // A view of the dispatcher's own array, so it must not be kept across a step or a removal.
    return {_dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(_dispatcher.getNumManifolds())};
}
} // namespace physics
