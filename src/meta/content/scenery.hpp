// The toy landscape beside the track.
#pragma once

#include "app/data/meta_types.hpp"
#include "engine/mesh/mesh.hpp"

class Spline;

namespace scenery
{
inline constexpr float kGround = -3.0f;

inline constexpr float kStretchLength = 39.0f;

// One stretch, along +x from the origin, of the land that a kind of rails runs through. Each variant is laid out
// differently, and always the same.
Mesh Land(RailType type, int variant);

// What a part of the track darkens of the ground.
Mesh Shadow(const Spline& path, float fromShare, float toShare);

// A giant kobbit that watches from a stretch, for FaceMaterial. The numbers go round a handful of shared meshes.
const MeshPtr& Onlooker(int number);
} // namespace scenery
