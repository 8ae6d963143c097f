#pragma once

#include "app/haptics/vibro.hpp"
#include "engine/scene/component.hpp"

// Trains of evenly spaced pulses, one train at a time. The first pulse comes at once, and the train runs on its owner:
// it ends early if the owner's object is switched off or destroyed.
namespace ContinuousHaptics
{
// Dropped while vibration is off or another train runs.
void ContinuousHaptic(Component& owner, HapticType type, float duration, int tickCount);
void ContinuousHaptic(Component& owner, HapticType type, float duration); // 20 pulses a second

// Replaces the running train.
void ContinuousHapticForced(Component& owner, HapticType type, float duration, int tickCount);

void StopContinuousHaptic();
} // namespace ContinuousHaptics
