#include "engine/frame_loop.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/frame.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/routine/scheduler.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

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

    input::Sample();
    platform::DeliverCallbacks();
    if (frame::IsSuspended()) // An ad covers the game: only its own card answers.
        return ui::DispatchPointer();

    scenes::SwapIfDue();
    life_cycle::RunStarts();

    for (int step = 0; step < physicsSteps; ++step)
        RunPhysicsStep();

    ui::DispatchPointer();

    // Presses on colliders.

    life_cycle::RunUpdates();
    routines::ResumeForFrame();

    tween::Advance(TweenPass::Frame);

    Animator::UpdateAll();

    ParticleSystem::UpdateAll();

    life_cycle::RunLateUpdates();

    tween::Advance(TweenPass::Late);

    life_cycle::RunDestructions();
    audio::Update();

    prefs::Save();
}
