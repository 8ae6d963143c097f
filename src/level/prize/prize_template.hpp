#pragma once

#include "level/prize/meta_prizes_controller.hpp"

// The prize rig, with everything hidden. Both stand at the origin; the runner moves its own before the camera.
MetaPrizesController& BuildGameplayPrizes(SceneObject& root);
MetaPrizesController& BuildRunnerPrizes(SceneObject& root);

// A picture that is a dark silhouette above its material's fill.
SpriteRenderer& AddSilhouette(SceneObject& parent, Vec3 position, float size);

// Slowly turning rays, hidden until they are played. They draw behind the prize wherever they are.
template <class Kind>
Kind& AddGlow(SceneObject& parent, float size);
