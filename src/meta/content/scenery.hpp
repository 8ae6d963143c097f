// The toy landscape beside the track.
#pragma once

#include "app/data/meta_types.hpp"
#include "engine/mesh/mesh.hpp"

class Spline;

namespace scenery
{
inline constexpr float kGround = -3.0f;

// The stretch from `fromX` to `toX` of the land that a kind of rails runs through. The same call gives the same mesh.
Mesh Land(RailType type, float fromX, float toX);

// What a part of the track darkens of the ground.
Mesh Shadow(const Spline& path, float fromShare, float toShare);

// A giant kobbit that watches from that stretch, for FaceMaterial.
Mesh Onlooker(RailType type, float fromX, float toX);
} // namespace scenery
