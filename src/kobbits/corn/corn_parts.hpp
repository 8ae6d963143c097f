// What the corn's templates share.
#pragma once

#include "kobbits/corn/corn_flame.hpp"

namespace corn
{
// The cob's measures. Heights are from its middle.
inline constexpr float kRadius = 0.68f; // to the middle of a grain
inline constexpr float kCellSize = 0.35f;
inline constexpr float kTopRow = 4.5f * kCellSize;

// The grains stand on a cylinder, but are drawn on an ear that narrows toward both ends: its share of the radius.
float Girth(float height);

CornGraneObject& BuildGrain(SceneObject& root);
CornFlame& BuildBurner(SceneObject& root);
} // namespace corn
