/*
 * Keeps the game clock. Advance moves the frame count and scaled time on and turns the backlog of
 * scaled time into whole physics steps. A new time scale or suspension takes effect at the next
 * Advance.
 */
#include "engine/frame.hpp"

#include <algorithm>
#include <cmath>

namespace frame
{
namespace
{
constexpr float kShortestPhysicsStep = 0.001f;
constexpr int kMostPhysicsSteps = 8;

std::int64_t count = 0;
double scaledTime = 0.0;
double physicsBacklog = 0.0;
float delta = kRealDelta;
float timeScale = 1.0f;
float physicsStep = 0.02f;
bool isSuspended = false;
} // namespace

float Delta()
{
    return delta;
}

float Time()
{
    return static_cast<float>(scaledTime);
}

float RealTime()
{
    return static_cast<float>(static_cast<double>(count) / 60.0);
}

std::int64_t Count()
{
    return count;
}

float TimeScale()
{
    return timeScale;
}

void SetTimeScale(float scale)
{
    timeScale = std::max(0.0f, scale);
}

void SetSuspended(bool suspended)
{
    isSuspended = suspended;
}

bool IsSuspended()
{
    return isSuspended;
}

float PhysicsStep()
{
    return physicsStep;
}

void SetPhysicsStep(float seconds)
{
    physicsStep = std::max(kShortestPhysicsStep, seconds);
}

float PhysicsBlend()
{
    // The backlog can exceed a step if the step was shortened since the last Advance.
    return std::min(1.0f, static_cast<float>(physicsBacklog / physicsStep));
}

int Advance()
{
    ++count;
    delta = isSuspended ? 0.0f : kRealDelta * timeScale;
    scaledTime += delta;
    physicsBacklog += delta;
    // With a step of 0.02, the first frame's 0.0167 gives no step; the second makes 0.0333, which
    // gives one and leaves 0.0133.
    const double due = std::floor(physicsBacklog / physicsStep);
    physicsBacklog = std::fmod(physicsBacklog, physicsStep); // Steps beyond the cap are dropped, not owed.
    return static_cast<int>(std::min<double>(due, kMostPhysicsSteps));
}
} // namespace frame
