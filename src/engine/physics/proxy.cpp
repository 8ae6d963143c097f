/*
 * Keeps what is cached of a collider up to date on demand: a flag, or for listeners a pair of
 * component ids, tells whether anything may have changed, and the call that finds it so redoes the
 * work.
 */
#include "engine/physics/proxy.hpp"

namespace physics
{
std::vector<Proxy*>& Proxy::All()
{
    // Never freed, so that the list can still be used while statics are being destroyed.
    static auto* all = new std::vector<Proxy*>;
    return *all;
}

void Proxy::Refresh()
{
    if (!std::exchange(isStale, false))
        return;
    const SceneObject& object = collider.Object();
    // The tolerance grows with the scale: at (1, 1, 1) a change under about 0.000017 keeps the
    // shape.
    if (std::exchange(formChanged, false) || Distance(object.WorldScale(), scale) > 1e-5f * Length(scale))
    {
        scale = object.WorldScale();
        solid = MakeSolid(collider.Form(), scale);
    }
    layer = object.GetLayer();
    pose = ToBullet(object.ToWorld(solid.center), object.Rotation());
    bounds = solid.shape ? BoundsOf(*solid.shape, pose) : Bounds{};
    ++version;
}

void Proxy::Regroup()
{
    if (!std::exchange(needsRegroup, false))
        return;
    collider.Object().PoseVersion(); // An object reports its next change only once its pose has been read.
    if (!body || !body->IsLive() || &body->Object() != &collider.Object())
        body = collider.Body();
}

const std::vector<Hearer<ContactListener>>& Proxy::ContactListeners()
{
    // Taking an older component away goes unnoticed here, but Hearer::Tell passes over the dead.
    const auto newest = [](const SceneObject& object) { return object.Components().back()->Id(); };
    const std::pair now{newest(collider.Object()), body ? newest(body->Object()) : RefId{}};
    if (std::exchange(_newestComponents, now) != now)
        _contactListeners = FindListeners<ContactListener>(collider);
    return _contactListeners;
}
} // namespace physics
