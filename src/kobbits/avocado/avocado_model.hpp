// Half an avocado stands upright with its cut face on z = 0, toward -z. It is made of strips that run from tip to tip.
#pragma once

#include "engine/mesh/mesh.hpp"

#include <array>

namespace avocado
{
inline constexpr int kStrips = 6;
inline constexpr float kHalfHeight = 2.0f;
inline constexpr Vec3 kPit{0.0f, -0.62f, 0.0f};
inline constexpr float kPitRadius = 0.74f;

// In shades of white, for the colour scheme's two materials.
struct Strip
{
    MeshPtr skin, flesh;
};

const std::array<Strip, kStrips>& Strips(); // from the left
const MeshPtr& Stone();                     // with room for a face
} // namespace avocado
