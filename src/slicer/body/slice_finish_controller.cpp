/*
 * Drives the body from the ramp to the explosion. SliceFinishController adds a
 * FinishMoveController to the same object and forwards updates to it, while the blade goes on
 * cutting. That controller steps along the ramp until a downward ray finds no ground, then
 * launches the body and shows the bomb. Pointer events run beside this: holding builds
 * speedMultiplier, which lengthens the ramp steps and so the launch, and a release in the air sets
 * off the blast once.
 */
#include "slicer/body/slice_finish_controller.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/haptics/vibro.hpp"
#include "art/effects/effects.hpp"
#include "core/input/input_module.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/physics/body_tweens.hpp"
#include "engine/physics/physics.hpp"
#include "slicer/body/slicer_move_controller.hpp"
#include "slicer/slice_audio.hpp"

namespace
{
constexpr const char* kListenerId = "FinishMoveController";
constexpr float kRampRayLength = 2.0f;
constexpr float kBlastRadius = 5.0f;

// Limits for the two configured factors, outside which the body would leave the world or never leave the ramp.
constexpr float kShortestRampStep = 0.15f, kLongestRampStep = 5.0f;
constexpr float kWeakestJump = 0.2f, kStrongestJump = 2.0f;
} // namespace

void SliceFinishController::RunFinishState()
{
    // Must run before the first ControllerUpdate, which relies on this controller. The target is
    // set ahead of ControllerInit because that reads the rigidbody and this component from it.
    finishMoveController = Object().Add<FinishMoveController>();
    finishMoveController->target = Object();
    finishMoveController->ControllerInit();
}

void SliceFinishController::ControllerUpdate()
{
    finishMoveController->ControllerUpdate();
    objectsSlicer->ControllerUpdate();
}

void SliceFinishController::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    // The level can be torn down without the bomb finish having begun.
    if (finishMoveController)
        finishMoveController->ControllerDestroy();
}

void FinishMoveController::ControllerInit()
{
    BaseMonoController::ControllerInit();
    Modules::InputModule->AddPointerListener(this, kListenerId);
    slicerRigidbody = target->Get<Rigidbody>();
    _finish = target->Get<SliceFinishController>();
}

void FinishMoveController::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    Modules::InputModule->RemovePointerListener(this, kListenerId);
}

void FinishMoveController::ControllerUpdate()
{
    if (!speedGained)
    {
        const auto ramp = physics::Raycast({target->Position(), -kUp}, kRampRayLength, Layer::Default);
        ramp ? RideRamp(ramp->normal) : TakeOff();
    }
    SliceAudio::Instance->SawSpeed(Lerp(1.0f, 1.2f, HoldProgress()));
    // Once airborne, -1 is sent in place of a progress from 0 to 1.
    Messenger::Send(TapTapProgressMessage{speedGained ? -1.0f : HoldProgress()});
}

// Sideways, the body is left to its glide to the middle.
void FinishMoveController::RideRamp(Vec3 normal)
{
    // A quarter turn about x lays the ground normal along the slope. On level ground with no hold,
    // the step is 2 * 1.25 = 2.5 units along z.
    collisionNormal = Euler(90.0f, 0.0f, 0.0f) * normal * 2.0f *
                      Lerp(_speedMultiplierMin, _speedMultiplierMax, HoldProgress() * 1.05f);
    const Vec3 to = target->Position() + collisionNormal;
    // The configured value is used as the step's duration, so a larger one is slower: 0 becomes
    // 0.15 seconds, and 10 becomes 5.
    const float seconds = Clamp(Corvanel::remoteConfig.sawFinishSpeedMultiplier, kShortestRampStep, kLongestRampStep);
    // Each update replaces the step with one from the current position, so the body follows the
    // slope as it changes.
    _rampMove.Kill();
    _rampMove = Sequence(*this)
                    .Append(tween::MoveY(*slicerRigidbody, to.y, seconds))
                    .Join(tween::MoveZ(*slicerRigidbody, to.z, seconds))
                    .In(TweenPass::PhysicsStep);
}

void FinishMoveController::TakeOff()
{
    SliceAudio::Instance->SawFinish(true);
    SliceAudio::Instance->PlayChangeIntoBomb();
    speedGained = true;
    _finish->bomb->SetActive(true);
    _rampMove.Kill();
    // Tweens left on the body would go on setting its position against the velocity given next.
    tween::Kill(*slicerRigidbody);
    // The launch keeps the direction and length of the last ramp step. A step of 2.5 gives a speed
    // of 10 at factor 1, and from 2 to 20 over the clamped range.
    slicerRigidbody->velocity =
        collisionNormal * 4.0f * Clamp(SlicerMoveController::SawSpeedMultiplier(), kWeakestJump, kStrongestJump);
}

void FinishMoveController::PointerDown(Vec2)
{
    if (!speedGained)
        effects::Play(*_finish->speedParticles);
}

void FinishMoveController::PointerStay(Vec2)
{
    // From 1.25 to 1.56 takes about 1.9 seconds of holding. Nothing lowers the value, so a release
    // on the ramp keeps what was gained.
    speedMultiplier = Clamp(speedMultiplier + frame::Delta() * 0.16f, _speedMultiplierMin, _speedMultiplierMax);
}

void FinishMoveController::PointerUp(Vec2)
{
    effects::Stop(*_finish->speedParticles);
    // A release on the ramp only stops the particles, and _isExplode keeps a later tap from
    // repeating the blast.
    if (speedGained && !_isExplode)
        Explode();
}

void FinishMoveController::Explode()
{
    Messenger::Send<SliceExplodeMessage>();
    _isExplode = true;
    SliceAudio::Instance->PlayExplode();
    Vibro::Pulse(HapticType::MediumImpact);
    Destroy(_finish->bomb);
    // Moved out from under the body, so the blast stays where it went off.
    _finish->boomParticles->SetParent(&Object().Root());
    _finish->boomParticles->SetActive(true);

    const Vec3 center = _finish->boomParticles->Position();
    // Objects that already have a rigidbody are left out, which also covers one met again through
    // a second collider. The push grows with distance: 2 units from the centre gives a force of
    // 200.
    for (const Ref<Collider>& collider : physics::OverlapSphere(center, kBlastRadius, layers::SliceObjects))
        if (SceneObject& object = collider->Object(); !object.Get<Rigidbody>() && !object.Get<SliceFinishObject>())
            object.Add<Rigidbody>().AddForce((object.Position() - center) * 100.0f);
}
