#pragma once

#include "slicer/body/slice_gameplay_controller.hpp"

// The body with its saw, roller and bomb, under a root that stays where it is and holds the effects.
SliceGameplayController& BuildRunnerBody(SceneObject& root);
