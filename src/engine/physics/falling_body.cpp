/*
 * Adds gravity to the velocity first, then moves by the new velocity.
 */
#include "engine/physics/falling_body.hpp"

#include "engine/frame.hpp"

void FallingBody::OnUpdate()
{
    if (isKinematic)
        return;
    velocity.y += gravity * frame::Delta();
    Object().SetPosition(Object().Position() + Vec3(velocity * frame::Delta(), 0.0f));
}
