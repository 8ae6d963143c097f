// Game time. Every frame is the same length, since some motion is counted in frames.
#pragma once

#include <cstdint>

namespace frame
{
inline constexpr float kRealDelta = 1.0f / 60.0f;

// The scaled length of this frame.
float Delta();

// Seconds since launch, scaled and unscaled.
float Time();
float RealTime();
std::int64_t Count();

// Slows frame time, tweens, timed waits, physics, animators and particles, from the next frame on.
float TimeScale();
void SetTimeScale(float scale);

// Holds scaled time still without touching the game's own time scale, as while an ad covers the game.
void SetSuspended(bool suspended);
bool IsSuspended();

// Seconds per physics step; kept above a positive minimum.
float PhysicsStep();
void SetPhysicsStep(float seconds);

// How far this frame is from the last physics step toward the next, from 0 to 1.
float PhysicsBlend();

// For the frame loop: begins a frame and says how many physics steps are due in it.
int Advance();
} // namespace frame
