// Tweens that move a body through Rigidbody::MovePosition, on the physics step. Their target is the body, so
// tween::Kill(body) ends them. One-axis moves compose.
#pragma once

#include "engine/physics/rigidbody.hpp"
#include "engine/tween/tween.hpp"

namespace tween
{
Tween Move(Rigidbody& body, Vec3 to, float seconds);
Tween MoveX(Rigidbody& body, float to, float seconds);
Tween MoveY(Rigidbody& body, float to, float seconds);
Tween MoveZ(Rigidbody& body, float to, float seconds);
} // namespace tween
