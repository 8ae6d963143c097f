// An upright pod, centred on the origin and open toward -z. Its meshes are shaded white, for the scheme's skin colour.
#pragma once

#include "engine/mesh/mesh.hpp"

namespace pea_pod
{
inline constexpr float kLength = 3.9f;
inline constexpr float kHalfWidth = 0.42f;

// The back half, with its seams, sepals and stalk.
const MeshPtr& Shell();

// The front half, rolled down from the top by a share of its length.
Mesh Leaf(float peeled);
} // namespace pea_pod
