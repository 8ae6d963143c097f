/*
 * Gives two spheres a single contact point, worked out afresh from their centres and radii
 * whenever Bullet processes the pair, and hands on the push that the solver last applied there.
 * Once UseSteadySphereContacts has registered Maker, Bullet has it create a SphereContact for a
 * pair of spheres. That object holds the pair's manifold until it is destroyed.
 */
#include "engine/physics/sphere_contact.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

namespace physics
{
namespace
{
class SphereContact : public btCollisionAlgorithm
{
public:
    using btCollisionAlgorithm::btCollisionAlgorithm;

    ~SphereContact() override
    {
        if (_manifold)
            m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override
    {
        const float radiusB = b->getCollisionShape()->getMargin(); // A sphere is all margin.
        const btVector3 apart = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
        const float distance = apart.length();
        const float gap = distance - a->getCollisionShape()->getMargin() - radiusB;

        const bool touched = _manifold && _manifold->getNumContacts() > 0;
        // Read before the manifold is cleared, since the push is stored in the point that goes.
        // The solver can then start from it.
        const float lastPush = touched ? _manifold->getContactPoint(0).m_appliedImpulse : 0.0f;
        if (touched)
            _manifold->clearManifold();
        if (gap > gContactBreakingThreshold)
            return;

        if (!_manifold)
            _manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        // Spheres with the same centre have no direction between them, so they are parted upwards.
        const btVector3 normal = distance > SIMD_EPSILON ? apart / distance : btVector3(0.0f, 1.0f, 0.0f);
        result->setPersistentManifold(_manifold);
        // The normal points from b to a, and the point lies on b. With radii of 1 and 0.5 and
        // centres 1.4 apart, the gap is -0.1.
        result->addContactPoint(normal, b->getWorldTransform().getOrigin() + normal * radiusB, gap);
        // The manifold has a breaking distance of its own and may turn the point down.
        if (_manifold->getNumContacts() > 0)
        {
            _manifold->getContactPoint(0).m_appliedImpulse = lastPush;
            _manifold->getContactPoint(0).m_lifeTime = 1;
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override
    {
        // A fraction of 1 means no impact before the end of the step.
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override
    {
        if (_manifold)
            manifolds.push_back(_manifold);
    }

private:
    btPersistentManifold* _manifold = nullptr;
};

struct Maker : btCollisionAlgorithmCreateFunc
{
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override
    {
        // The memory belongs to the dispatcher, which takes it back after Bullet has called the
        // destructor.
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereContact))) SphereContact(info);
    }
};
} // namespace

void UseSteadySphereContacts(btCollisionDispatcher& dispatcher)
{
    // Static because the dispatcher keeps only the pointer.
    static Maker maker;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &maker);
}
} // namespace physics
