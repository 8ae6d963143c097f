// The passes that the frame loop runs over the scene tree, and what templates and scene loads need of it.
#pragma once

#include <functional>

class SceneObject;

namespace life_cycle
{
void RunStarts();
void RunUpdates();
void RunLateUpdates();
void RunDestructions();

// Runs once, in this frame's destruction pass: for freeing a plain object that may be in the middle of a call.
void AtEndOfFrame(std::function<void()> action);

// A held object stays inactive, whatever its own flag says, until it is released.
SceneObject& CreateHeld(SceneObject* parent);
void Release(SceneObject& object);

// Runs `build` with every new top-level object held, then wakes them all together.
void BuildTogether(const std::function<void()>& build);

// Destroys at once, so never from inside game code.
void DestroyScene();      // all that is not persistent
void DestroyEverything(); // when the program ends

int ObjectCount();
} // namespace life_cycle
