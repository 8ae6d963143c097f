// Private to physics: what it knows of one collider. A moved collider only makes a note; the work is done when a
// query or the solver next needs it, so colliders that nothing asks about cost nothing.
#pragma once

#include "engine/console.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/shapes.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace physics
{
template <class Listener>
struct Hearer
{
    Ref<Component> component;
    Listener* listener;

    template <class... Args>
    void Tell(void (Listener::*callback)(Args&...), Args&... args) const
    {
        if (component && component->IsLive())
            Guarded("A physics listener", [&] { (listener->*callback)(args...); });
    }
};

struct Proxy
{
    explicit Proxy(Collider& owner) : collider(owner) {}

    // Those of all live colliders, in the order they came to life.
    static std::vector<Proxy*>& All();

    // Brings the layer, solid, pose and bounds up to date.
    void Refresh();

    // Finds the body that the collider belongs to, if that may have changed.
    void Regroup();

    // The components that hear this collider's contacts. The list stays as it is until the next call.
    const std::vector<Hearer<ContactListener>>& ContactListeners();

    Collider& collider;
    std::uint64_t serial = 0; // new each time the collider comes to life; orders All()

    bool formChanged = true;
    bool isStale = true;
    bool needsRegroup = true;
    bool needsPlacing = true; // in the solver's world
    std::uint32_t version = 0;

    Layer layer = Layer::Default;
    Bounds bounds;
    Solid solid;
    Vec3 scale;
    btTransform pose;
    Ref<Rigidbody> body;

    // Its stand-in in the solver's world while the solver does not move it.
    std::unique_ptr<btCollisionObject> obstacle;
    ShapePtr obstacleShape;

private:
    std::vector<Hearer<ContactListener>> _contactListeners;
    std::pair<RefId, RefId> _newestComponents;
};

// The components that inherit the interface, on the collider's object and on its body's.
template <class Listener>
std::vector<Hearer<Listener>> FindListeners(const Collider& collider)
{
    std::vector<Hearer<Listener>> found;
    const auto search = [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* listener = dynamic_cast<Listener*>(component.get()))
                found.push_back({*component, listener});
    };
    search(collider.Object());
    if (const Ref<Rigidbody> body = collider.Body(); body && &body->Object() != &collider.Object())
        search(body->Object());
    return found;
}
} // namespace physics
