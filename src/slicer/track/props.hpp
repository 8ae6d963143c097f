// The models of what stands on the track, each with its origin on the ground.
#pragma once

#include "engine/mesh/mesh.hpp"

namespace props
{
inline constexpr float kHammerArm = 5.3f; // long enough for its beam to pass over the camera
inline constexpr float kHammerHeight = kHammerArm + 0.5f;

const MeshPtr& Barrier();
const MeshPtr& Post();
const MeshPtr& Spikes();
const MeshPtr& SpikeSockets();
const MeshPtr& Hammer(); // hangs from its origin
const MeshPtr& HammerGate();
const MeshPtr& WallSegment(); // its top is at its origin
const MeshPtr& WallSockets();
const MeshPtr& HoleRim(float width, float length);
const MeshPtr& FinishGate();
const MeshPtr& FinishLine();
const MeshPtr& Chevron();
} // namespace props
