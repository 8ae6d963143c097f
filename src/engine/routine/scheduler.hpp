// Runs the routines and delayed calls of all components. Game code goes through Component.
#pragma once

#include "engine/routine/routine.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace routines
{
RoutineHandle Start(const Referable& host, Routine routine);
void StopAll(const Referable& host);

void CallLater(const Referable& host, std::string_view name, float seconds, std::function<void()> action);
void CancelCalls(const Referable& host, std::optional<std::string_view> name);

// For the frame loop. Routines go first, oldest first, then delayed calls.
void ResumeForFrame();
void ResumeAfterPhysicsStep();

// Frees the frames of routines that have ended. Not from inside a routine.
void Sweep();

int Count();
} // namespace routines
