#include "engine/frame_loop.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/frame.hpp"
#include "engine/routine/scheduler.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"

namespace
{
void RunPhysicsStep()
{
    tween::Advance(TweenPass::PhysicsStep);

    // The solver, then contact callbacks.

    routines::ResumeAfterPhysicsStep();
}
} // namespace

void RunFrame()
{
    const int physicsSteps = frame::Advance();

    // Input, then the platform's callbacks.

    scenes::SwapIfDue();
    life_cycle::RunStarts();

    for (int step = 0; step < physicsSteps; ++step)
        RunPhysicsStep();

    // Interface pointer events.

    // Presses on colliders.

    life_cycle::RunUpdates();
    routines::ResumeForFrame();

    tween::Advance(TweenPass::Frame);

    Animator::UpdateAll();

    // Particles.

    life_cycle::RunLateUpdates();

    tween::Advance(TweenPass::Late);

    life_cycle::RunDestructions();
    audio::Update();

    // The store's write.
}
