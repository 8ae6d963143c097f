/*
 * Puts a body's Motion on the solver's list while the component is enabled, and tells the
 * colliders on and below its object whenever that changes.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/physics/motion.hpp"

Rigidbody::Rigidbody() : _motion(std::make_unique<physics::Motion>(*this)) {}

// Defined here because the header only declares Motion, and unique_ptr needs the whole type to
// delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius)
{
    const Ref<Collider> collider = Object().GetInChildren<Collider>();
    const Bounds bounds = collider ? collider->WorldBounds() : Bounds{};
    const Vec3 away = (bounds.IsEmpty() ? Position() : bounds.Center()) - center;
    // At 5 from the centre with a radius of 20, three quarters of the force is left. A body right
    // at the centre has no direction to go and is thrown upwards.
    AddForce((Near(away, kZero) ? kUp : Normalized(away)) * force * (1.0f - InverseLerp(0.0f, radius, Length(away))));
}

bool Rigidbody::IsSleeping() const
{
    return !_motion->IsAwake();
}

void Rigidbody::OnEnable()
{
    physics::Motion::All().push_back(_motion.get());
    RegroupColliders();
}

void Rigidbody::OnDisable()
{
    std::erase(physics::Motion::All(), _motion.get());
    _motion->Stop();
    RegroupColliders();
}

void Rigidbody::RegroupColliders()
{
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>())
        collider->OnObjectChanged();
}
