// What lies behind the subject.
#pragma once

#include "art/palette.hpp"
#include "engine/render/renderer.hpp"

namespace backdrops
{
// For Camera::sky: a gradient, with a faint pattern over it if one is given.
MaterialPtr Sky(SkyColors colors, TexturePtr pattern = nullptr);

// Patterns.
const TexturePtr& Dots();
const TexturePtr& Stripes();
const TexturePtr& Sparkles();

// White rays that fade outward, for a sprite behind a prize.
const TexturePtr& Sunburst();

// A soft round light.
const TexturePtr& Glow();

// A flat cloud that faces the camera and ignores the fog.
SpriteRenderer& AddCloud(SceneObject& parent, Vec3 position, float width);
} // namespace backdrops
