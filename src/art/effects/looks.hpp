// What the effects' particles look like: white, so that an emitter gives them their colour.
#pragma once

#include "engine/particles/particle_system.hpp"

namespace effects
{
// One unit across. They are lit, with the shared materials.
const MeshPtr& DropMesh(); // its tail points to -y
const MeshPtr& BallMesh();

const MaterialPtr& GlowLook();
const MaterialPtr& RingLook();
const MaterialPtr& DashLook();
const MaterialPtr& StreakLook();
const MaterialPtr& SplashLook();
const MaterialPtr& SplatLook();
const MaterialPtr& TwinkleLook();
const MaterialPtr& StarLook();
const MaterialPtr& PaperLook();
const MaterialPtr& FlameLook();

// Puts the systems on the object, and returns the first.
ParticleSystem& Build(SceneObject& root, Color color, float scale, std::initializer_list<ParticleSettings> systems);
} // namespace effects
