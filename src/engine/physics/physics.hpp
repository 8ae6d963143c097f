// The physical world as a whole, and questions to it. Queries see this frame's poses, triggers included.
#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/physics/rigidbody.hpp"

#include <optional>
#include <vector>

struct RayHit
{
    Ref<Collider> collider;
    Ref<SceneObject> object; // the collider's own
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

namespace physics
{
inline constexpr float kUnlimited = 1.0e6f;

Vec3 Gravity();
void SetGravity(Vec3 gravity);

// Says which layers this one meets, and so which meet it; for start-up. At first all meet all.
void SetMeetings(Layer layer, LayerMask others);
bool LayersMeet(Layer a, Layer b);

// --- Casts. They pass over a collider that they start in. Lists come nearest first.

std::optional<RayHit> Raycast(const Ray& ray, float length = kUnlimited, LayerMask layers = kAllLayers);
std::vector<RayHit> RaycastAll(const Ray& ray, float length = kUnlimited, LayerMask layers = kAllLayers);

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length = kUnlimited,
                                 LayerMask layers = kAllLayers);
std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float length = kUnlimited,
                                  LayerMask layers = kAllLayers);

std::optional<RayHit> BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation, float length = kUnlimited,
                              LayerMask layers = kAllLayers);
std::vector<RayHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, float length = kUnlimited,
                               LayerMask layers = kAllLayers);

// --- Overlaps

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = kAllLayers);

// --- For the frame loop

void Step();                // the solver, then contact and trigger callbacks
void Interpolate();         // sets where bodies are drawn
void Press(const Ray& ray); // tells the listeners of the nearest collider
int BodyCount();
} // namespace physics
