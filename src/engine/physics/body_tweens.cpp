/*
 * Builds tweens that read a body's destination and write it back through MovePosition. They run in
 * the physics pass, in time with the steps that carry the destination out.
 */
#include "engine/physics/body_tweens.hpp"

namespace tween
{
namespace
{
Tween MoveAlong(Rigidbody& body, int axis, float to, float seconds)
{
    // Reads the destination, not the pose, so that tweens on other axes keep what they have set:
    // after X asks for (1, 0, 0), Y turns it into (1, 2, 0).
    const auto get = [&body, axis] { return body.Destination()[axis]; };
    const auto set = [&body, axis](float value) {
        Vec3 position = body.Destination();
        position[axis] = value;
        body.MovePosition(position);
    };
    return To(body, get, set, to, seconds).In(TweenPass::PhysicsStep);
}
} // namespace

Tween Move(Rigidbody& body, Vec3 to, float seconds)
{
    const auto get = [&body] { return body.Destination(); };
    const auto set = [&body](Vec3 position) { body.MovePosition(position); };
    return To(body, get, set, to, seconds).In(TweenPass::PhysicsStep);
}

Tween MoveX(Rigidbody& body, float to, float seconds)
{
    return MoveAlong(body, 0, to, seconds);
}

Tween MoveY(Rigidbody& body, float to, float seconds)
{
    return MoveAlong(body, 1, to, seconds);
}

Tween MoveZ(Rigidbody& body, float to, float seconds)
{
    return MoveAlong(body, 2, to, seconds);
}
} // namespace tween
