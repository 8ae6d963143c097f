/*
 * Runs the physics step and holds the settings for gravity and layers. A step begins all bodies,
 * takes the dynamic ones through the solver, then looks for contacts and trigger overlaps and
 * reports them last. Without a dynamic body, the solver and the arranging of colliders are
 * skipped.
 */
#include "engine/physics/physics.hpp"

#include "engine/frame.hpp"
#include "engine/physics/motion.hpp"
#include "engine/physics/touches.hpp"

namespace physics
{
namespace
{
// Hands each solid collider to its body, or sets it up as an obstacle.
void ArrangeColliders()
{
    World& world = TheWorld();
    for (Proxy* proxy : Proxy::All())
    {
        proxy->Regroup();
        // The mark is cleared for colliders of dynamic bodies too; they leave the obstacles at
        // every step regardless.
        const bool hasChanged = std::exchange(proxy->needsPlacing, false);
        if (proxy->body && !proxy->body->isKinematic)
        {
            world.RemoveObstacle(*proxy);
            proxy->Refresh();
            // Triggers, empty shapes and triangle meshes are left out, so they add nothing to a
            // dynamic body's shape.
            if (!proxy->collider.IsTrigger() && proxy->solid.shape && proxy->solid.shape->isConvex())
                Motion::Of(*proxy->body).Gather(*proxy);
        }
        else if (hasChanged && proxy->collider.IsTrigger())
            world.RemoveObstacle(*proxy);
        else if (hasChanged)
            world.PlaceObstacle(*proxy);
    }
}

void Solve(const std::vector<Motion*>& bodies)
{
    ArrangeColliders();
    // Each stage finishes for all bodies before the next, since a body entering can wake others
    // that Drive must then prepare.
    for (Motion* body : bodies)
        body->EnterSolver(frame::PhysicsStep());
    for (Motion* body : bodies)
        body->Drive(frame::PhysicsStep());
    TheWorld().Solve(frame::PhysicsStep());
    for (Motion* body : bodies)
        body->LeaveSolver();
}
} // namespace

Vec3 Gravity()
{
    return TheWorld().gravity;
}

void SetGravity(Vec3 gravity)
{
    TheWorld().gravity = gravity;
}

// Keeps the table the same from both sides. Giving layer 2 the others 0 and 5 sets bit 2 in rows 0
// and 5, clears it in the rest, and replaces row 2.
void SetMeetings(Layer layer, LayerMask others)
{
    auto& meetings = TheWorld().meetings;
    for (std::uint8_t other = 0; other < meetings.size(); ++other)
    {
        meetings[other].bits &= ~LayerMask(layer).bits;
        if (others.Has(Layer{other}))
            meetings[other] = meetings[other] | layer;
    }
    meetings[static_cast<std::size_t>(layer)] = others;
}

bool LayersMeet(Layer a, Layer b)
{
    return TheWorld().meetings[static_cast<std::size_t>(a)].Has(b);
}

void Step()
{
    std::vector<Motion*> dynamicBodies;
    for (Motion* body : Motion::All())
    {
        body->BeginStep();
        if (body->IsDynamic())
            dynamicBodies.push_back(body);
    }
    if (!dynamicBodies.empty())
        Solve(dynamicBodies);
    FindContacts(!dynamicBodies.empty());
    FindTriggerOverlaps();
    ReportTouches();
}

void Interpolate()
{
    for (Motion* body : Motion::All())
        body->Interpolate(frame::PhysicsBlend());
}

void Press(const Ray& ray)
{
    // Only the hit that Raycast returns is told; a miss tells nobody.
    if (const auto hit = Raycast(ray))
        for (const auto& listener : FindListeners<PressListener>(*hit->collider))
            listener.Tell(&PressListener::OnPressed);
}

int BodyCount()
{
    return static_cast<int>(Motion::All().size());
}
} // namespace physics
