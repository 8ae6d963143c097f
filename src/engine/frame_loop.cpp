/*
 * Runs one frame in a fixed order. The clock and input come first, so what follows sees one
 * settled picture of both; then come physics, updates, tweens, animation, late updates and
 * destructions, with audio and saved preferences at the end.
 */
#include "engine/frame_loop.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/frame.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/routine/scheduler.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace
{
void RunPhysicsStep()
{
    // Tweens of this pass run before each step and the waiting routines after it; in a frame with
    // no step due, neither runs.
    tween::Advance(TweenPass::PhysicsStep);

    physics::Step();

    routines::ResumeAfterPhysicsStep();
}
} // namespace

void RunFrame()
{
    const int physicsSteps = frame::Advance();

    input::Sample();
    platform::DeliverCallbacks();
    // Tested after the callbacks, so a suspension that one of them sets holds from this same
    // frame. Returning here also skips the destructions and the save below.
    if (frame::IsSuspended()) // An ad covers the game: only its own card answers.
        return ui::DispatchPointer();

    scenes::SwapIfDue();
    life_cycle::RunStarts();

    for (int step = 0; step < physicsSteps; ++step)
        RunPhysicsStep();
    physics::Interpolate(); // for what follows a body's picture

    ui::DispatchPointer();

    if (const Ref<Camera> camera = input::WasPressed() ? Camera::Main() : nullptr)
        physics::Press(camera->ScreenRay(input::Position()));

    life_cycle::RunUpdates();
    routines::ResumeForFrame();

    tween::Advance(TweenPass::Frame);

    Animator::UpdateAll();

    ParticleSystem::UpdateAll();

    life_cycle::RunLateUpdates();

    tween::Advance(TweenPass::Late);

    life_cycle::RunDestructions();
    physics::Interpolate(); // again, since the game may have moved bodies
    audio::Update();

    prefs::Save();
}
