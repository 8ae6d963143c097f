// An upright pod, centred on the origin and open toward -z. Its skin is shaded white, to take the scheme's colour.
#pragma once

#include "art/peel.hpp"

namespace pea_pod
{
inline constexpr float kLength = 3.9f;
inline constexpr float kHalfWidth = 0.42f;
inline constexpr float kPeaSpacing = 0.52f;

// The back half, with its seams, sepals and stalk.
const MeshPtr& Shell();

// The front half, which comes away from the top and ends hanging out toward the viewer.
const PeelShape& Leaf();
} // namespace pea_pod
