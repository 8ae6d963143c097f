#pragma once

#include "menus/progress/level_stage_indicator.hpp"

// The strip, 170 units high and up to 1100 wide, with its middle this far under the parent's top edge.
LevelStageIndicator& BuildLevelStageIndicator(SceneObject& parent, float fromTop);

// The picture at the end of a strip that is shown with `showKobbit`: put the fruit in it.
Image& KobbitPrizeImage(const LevelStageIndicator& indicator);
