/*
 * Moves the body forward and sideways, and turns its model to match. ControllerUpdate keeps
 * renewing a forward tween, PointerStay turns finger travel into a sideways target, and OnUpdate
 * derives spin and lean from where the body really got to. _startMul scales both forward speed and
 * steering, so the run eases in after StartSlice. _isFinish, set by FinishStop and FinishJump,
 * shuts out the finger and ends the progress routine.
 */
#include "slicer/body/slicer_move_controller.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/haptics/vibro.hpp"
#include "app/slice_game_variables.hpp"
#include "core/input/input_module.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/math/rng.hpp"
#include "engine/physics/body_tweens.hpp"
#include "engine/physics/physics.hpp"
#include "engine/screen.hpp"
#include "slicer/body/objects_slicer.hpp"
#include "slicer/slice_audio.hpp"

namespace
{
// SliceGameplayController::RunFinishState spells out the same name to remove this listener.
constexpr const char* kListenerId = "SlicerMoveController";
constexpr float kWheelRadius = 0.6f;
constexpr float kFastestSpin = 7.425f; // degrees a frame
constexpr int kRainCount = 15;

// Any faster, and one physics step would carry the body through its finish; any slower, and it would never arrive.
constexpr float kSlowestSpeed = 0.5f, kFastestSpeed = 10.0f;
} // namespace

float SlicerMoveController::SawSpeedMultiplier()
{
    // The floor keeps the division in ControllerUpdate away from zero.
    return std::max(0.00001f, Corvanel::remoteConfig.sawSpeedMultiplier);
}

void SlicerMoveController::ControllerInit()
{
    BaseMonoController::ControllerInit();
    sawPosition = kZero;
    sensitivityMultiplier = Corvanel::remoteConfig.sensitivityMultiplier;
    Modules::InputModule->AddPointerListener(this, kListenerId);
    _prevPos = Object().Position();
    _slicer = FindComponent<ObjectsSlicer>();
}

void SlicerMoveController::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    Modules::InputModule->RemovePointerListener(this, kListenerId);
}

void SlicerMoveController::StartSlice()
{
    tween::Field(*this, _startMul, 1.0f, 1.0f);
    StartRoutine(CheckProgress());
}

void SlicerMoveController::ControllerUpdate()
{
    // Hard steering turns the body, and that slows it.
    const float turnFactor =
        std::max(0.1f, 0.25f + 0.75f * std::cos(slicerRigidbody->Object().EulerAngles().y * kDegToRad));
    // A larger multiplier means a slower run: 1 gives 2 units a second, while 0.1 gives 20, cut to
    // 10. A body yawed by 60 degrees keeps 0.25 + 0.75 * 0.5 = 0.625 of that.
    const float sawSpeed = Clamp(2.0f / SawSpeedMultiplier(), kSlowestSpeed, kFastestSpeed) * turnFactor * _startMul;
    SliceAudio::Instance->SawSpeed(_startMul);
    // The one-second move is restarted from the current position at every update, so it acts as a
    // speed and not as a destination.
    _moveZSeq.Kill();
    _moveZSeq = tween::MoveZ(*slicerRigidbody, slicerRigidbody->Position().z + sawSpeed, 1.0f);
}

void SlicerMoveController::PointerDown(Vec2 position)
{
    if (!_isFinish)
        normalizationOffset = position.x;
}

void SlicerMoveController::PointerStay(Vec2 position)
{
    if (_isFinish)
        return;
    // The offset moves along with the finger, so each call sees only the travel since the last
    // one.
    const float moved = position.x - std::exchange(normalizationOffset, position.x);
    // With a sensitivity of 1, a drag over a tenth of the screen moves the target by a tenth of
    // the lane. No travel is handled apart, so a zero sensitivity never leads to 0 / 0.
    const float laneShare =
        moved == 0.0f ? 0.0f : Clamp(moved / (sensitivityMultiplier * screen::Width()), -0.5f, 0.5f);
    sawPosition.x = StopAtWall(
        Clamp(sawPosition.x + (maxXMovement - minXMovement) * laneShare * _startMul, minXMovement, maxXMovement));
    _moveXSeq.Kill();
    _moveXSeq = tween::MoveX(*slicerRigidbody, sawPosition.x, 0.15f);
}

float SlicerMoveController::StopAtWall(float target) const
{
    const Vec3 from = Object().Position();
    // Without a distance to cover there is no direction for the ray.
    if (from.x == target)
        return target;
    // The ray starts at the body, not at the old target, because the body may still be gliding
    // there.
    const auto wall =
        physics::Raycast({from, kRight * Sign(target - from.x)}, std::abs(target - from.x), Layer::Default);
    return wall ? wall->point.x : target;
}

void SlicerMoveController::OnUpdate()
{
    SceneObject& body = slicerRigidbody->Object();
    const Vec3 position = body.Position();
    // A body at rest neither spins nor changes its lean.
    if (Near(position, _prevPos))
        return;
    // Rolling without slipping: 0.06 units over a radius of 0.6 is 0.1 radians, or about 5.7
    // degrees. The cap takes over from about 0.078 units a frame.
    const float spin =
        std::min(Distance(std::exchange(_prevPos, position), position) * kRadToDeg / kWheelRadius, kFastestSpin);
    modelsHolder->SetLocalEuler({0.0f, modelsHolder->LocalEuler().y - spin, 0.0f});
    if (!_slicer)
        return;

    const float lean = SignedAngle({sawPosition.x, 0.0f, 1.0f}, {position.x, 0.0f, 1.0f}, kUp);
    // The smallest roller turns as readily as the saw, the largest half as fast.
    const float agility =
        SliceGameVariables::IsRollerMode() ? Lerp(0.5f, 1.0f, 1.0f - _slicer->GetScaleProgress()) : 1.0f;
    // The 90 degrees about z lay the axle, the object's y, on its side. At 60 frames a second the
    // saw takes the new rotation at once, while the largest roller closes half the gap each frame.
    body.SetRotation(Lerp(body.Rotation(), Euler(0.0f, -2.0f * lean, lean + 90.0f), agility * frame::Delta() * 60.0f));
}

Routine SlicerMoveController::CheckProgress()
{
    for (float progress = 0.0f; !_isFinish; co_await NextFrame())
    {
        // Taking the maximum keeps the reported progress from falling if the body is pushed back.
        progress = std::max(
            progress, InverseLerp(SliceGameVariables::StartZ, SliceGameVariables::FinishZ, Object().Position().z));
        Messenger::Send(SliceLevelProgressMessage{progress, 1.0f, 1.0f});
    }
    Messenger::Send(SliceLevelProgressMessage{1.0f, 1.0f, 1.0f});
}

void SlicerMoveController::FinishStop()
{
    // Ends CheckProgress, which then reports full progress wherever the body stands.
    _isFinish = true;
    SliceAudio::Instance->SawSpeed(0.0f);
    Vibro::Pulse(HapticType::Success);
    StartRoutine(RainKobbits());
}

Routine SlicerMoveController::RainKobbits()
{
    // With the 15 waits of 0.1 seconds that follow, the last kobbit appears about 1.9 seconds
    // after the finish.
    co_await WaitSeconds(0.4f);
    for (int i = 0; i < kRainCount; ++i)
    {
        co_await WaitSeconds(0.1f);
        const SliceKobbitTemplate& kind = rng::Pick(_sliceKobbits);
        SliceKobbit& kobbit =
            Instantiate(kind.build, Object().Position() + kUp * 3.0f, Euler(rng::InSphere() * 180.0f));
        tween::MoveY(kobbit.Object(), 0.2f, 1.0f).With(Ease::OutSine);
    }
}

void SlicerMoveController::FinishJump()
{
    _isFinish = true;
    // The target glides to the middle along with the body, since OnUpdate leans it by the
    // difference between the two.
    tween::Field(*this, sawPosition.x, 0.0f, 0.5f);
    _moveXSeq.Kill();
    _moveXSeq = tween::MoveX(*slicerRigidbody, 0.0f, 1.0f);
    // Forward motion now belongs to the ramp steps of FinishMoveController, and a leftover z move
    // would compete with them.
    _moveZSeq.Kill();
}

void SlicerMoveController::ForceStop()
{
    // Without this, the last moves could carry the body on for up to a second after the hit.
    _moveXSeq.Kill();
    _moveZSeq.Kill();
    SliceAudio::Instance->PlaySawHitMetalObstacle();
    SliceAudio::Instance->SawSpeed(0.0f);
    SliceAudio::Instance->SawFinish(true);
}
