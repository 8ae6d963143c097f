/*
 * Drives the convoy frame by frame from the player's finger and the slope of the track. Co_Update
 * waits for a first press, then loops: it reads the finger, advances the way value and, at a block
 * or the end of the track, waits until rails are bought. Co_CarsOfssets runs beside it and turns
 * the shared way value into a place for each car. RestartMovement stops both routines and begins
 * again from the start of the track.
 */
#include "meta/convoy/movement_controller.hpp"

#include "app/haptics/vibro.hpp"
#include "core/input/input1.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/input/input.hpp"
#include "menus/debug/debug_layout.hpp"
#include "menus/settings/settings_layout.hpp"
#include "meta/convoy/audio_meta.hpp"
#include "meta/convoy/camera_meta.hpp"
#include "meta/meta_offers.hpp"
#include "meta/shop/shop_layout.hpp"

#include <algorithm>

namespace
{
constexpr float kMaxBoost = 20.0f;
constexpr float kBoostSeconds = 1.0f;
constexpr float kCoastSeconds = 2.0f;
constexpr float kBrakeRate = 1.5f;
constexpr float kSpreadRate = 10.0f;
constexpr float kPopupDelay = 2.0f;
constexpr int kLastCameraSlot = 4;

void Hint(MetaTutorType type, float delay = 0.0f)
{
    Messenger::Send(MetaTutorMessage{type, delay, 1});
}

bool WasWorldPressed()
{
    return input::WasPressed() && !Input1::IsPointerOverUIElement() && !Input1::IsPointerOverBubble();
}

CharacterAnimation PoseAt(float relativeSpeed)
{
    using enum CharacterAnimation;
    // Speeds are multiples of waypointsMoveSpeed: 0.05 is at rest, 1 is Forward, -1 is Back, and 2
    // or more, or less than -2, raises the hands.
    if (relativeSpeed < -2.0f || relativeSpeed >= 2.0f)
        return HandsUp;
    return relativeSpeed < -0.1f ? Back : relativeSpeed < 0.1f ? Empty : Forward;
}
} // namespace

float MovementController::GetStopBlockFactor(float wayValue, int characterMoversCount, int stopBlock)
{
    // With 5 slots the margin is 18, so for a block at 100 the factor turns to 0 once the way
    // value passes 82, with the front car near point 94.
    return wayValue + float(kCarSpacing * (characterMoversCount + 1)) > float(stopBlock) ? 0.0f : 1.0f;
}

Routine MovementController::Co_Update()
{
    // For 100 way points and 5 slots this is 85, which puts the front car at 97.
    _maxWayValue = static_cast<int>(_wayPoints.size()) - kCarSpacing * SlotCount();
    StartRoutine(Co_CarsOfssets());
    _isBoughtRails = false;
    CameraMeta::Instance()->SetTarget(mainMover->Object(), true);
    _ride = {};
    Hint(META_TUTOR_TAP_TO_START);
    Messenger::Send(MetaTapMessage{true});
    while (!WasWorldPressed())
        co_await NextFrame();
    Hint(META_TUTOR_EMPTY);

    for (;;)
    {
        ReadFinger();
        Advance();
        // The exact comparison works because Advance clamps to this same value.
        if (_wayValue == float(_maxWayValue) || _ride.stopFactor == 0.0f)
        {
            Arrive();
            co_await WaitUntil([this] { return _isBoughtRails; });
            IsStopOnBlock = false;
            _ride.hintTween.Kill();
            Hint(META_TUTOR_EMPTY);
            // Worked out anew from the block that now stands first. Left at 0, it would make
            // ReadFinger ignore a press on the next frame.
            _ride.stopFactor = GetStopBlockFactor(_wayValue, SlotCount(), StopBlock);
        }
        co_await NextFrame();
    }
}

void MovementController::ReadFinger()
{
    const bool isPanelOpen = DebugLayout::IsOpen || ShopLayout::IsOpen;
    // The press that ended the wait counts as the first tap, so the ride starts without another.
    // Later presses are ignored while the convoy stands at a block or a panel is open.
    if (_ride.isFirstTap || (_ride.stopFactor > 0.0f && !isPanelOpen && WasWorldPressed()))
    {
        _ride.isFirstTap = _ride.isReleased = false;
        _ride.hintTween.Kill();
        Messenger::Send(MetaTapMessage{true});
        Hint(META_TUTOR_EMPTY);
        Vibro::Pulse(HapticType::LightImpact);
        Boost(kMaxBoost, kBoostSeconds);
        CameraMeta::Instance()->ZoomOut();
    }
    // An open panel counts as letting go, and isReleased makes this run once for each press.
    if ((input::WasReleased() || isPanelOpen) && !_ride.isReleased)
    {
        _ride.isReleased = true;
        Messenger::Send(MetaTapMessage{false});
        if (!isPanelOpen)
            Vibro::Pulse(HapticType::LightImpact);
        Boost(1.0f, kCoastSeconds);
        _ride.hintTween.Kill();
        _ride.hintTween = tween::After(*this, 0.5f, [] { Hint(META_TUTOR_HOLD_TO_SPEED_UP, 1.0f); });
        CameraMeta::Instance()->ZoomIn();
    }
}

void MovementController::Boost(float to, float seconds)
{
    // Pressing and releasing drive the same field, so the earlier tween has to end first.
    _ride.boostTween.Kill();
    _ride.boostTween = tween::Field(*this, _ride.boost, to, seconds).With(Ease::OutCirc);
}

// A step is so many way points a frame, whatever the frame's length.
void MovementController::Advance()
{
    _ride.stopFactor = GetStopBlockFactor(_wayValue, SlotCount(), StopBlock);
    const float downhill = InverseLerp(90.0f, -90.0f, MeanSlope());
    _ride.brake = Lerp(_ride.brake, _brakeFactorCurve(downhill), frame::Delta() * kBrakeRate);
    // The cube keeps the sign of the brake, so a negative one can outweigh the boost and roll the
    // convoy back. With a brake of 1 and the default speed factor, a boost of 1 gives a relative
    // speed of 1, and a boost of 20 gives 10.5.
    const float drive = _ride.brake * _ride.brake * _ride.brake + _ride.boost;
    const float step = waypointsMoveSpeed * _ride.stopFactor * _speedFactor * drive * 0.5f;
    const float next = Clamp(_wayValue + step, 0.0f, float(_maxWayValue));
    // Taken after the clamp, so it is the true movement. A convoy at the very start counts as
    // standing still, and a zero speed setting does not divide.
    _realSpeedNorm = next == 0.0f || waypointsMoveSpeed == 0.0f ? 0.0f : (next - _wayValue) / waypointsMoveSpeed;
    _wayValue = next;
    SetAnimation(PoseAt(_realSpeedNorm));
}

float MovementController::MeanSlope() const
{
    float sum = 0.0f;
    int shown = 0;
    for (const Ref<CharacterMover>& mover : _characterMovers)
        if (mover->Object().IsActiveSelf())
        {
            sum += mover->GetAngle(_wayPoints, _wayValue);
            ++shown;
        }
    return shown > 0 ? sum / float(shown) : 0.0f;
}

void MovementController::Arrive()
{
    ShowBubbles();
    _ride.boostTween.Kill();
    _ride.boost = 1.0f;

    const auto isShown = [](const Ref<CharacterMover>& mover) { return mover->Object().IsActiveSelf(); };
    const int shown = static_cast<int>(std::ranges::count_if(_characterMovers, isShown));
    // Three shown cars give 0.9, so slot 1 is watched; twenty give 6, which is cut to 4.
    const int watched = std::min({RoundToInt(0.3f * float(shown)), kLastCameraSlot, SlotCount() - 1});
    CameraMeta::Instance()->SetTarget(_characterMovers[watched]->Object(), false);
    CameraMeta::Instance()->ShowAllCars(shown);

    _ride.hintTween.Kill();
    Messenger::Send(MetaTapMessage{false});
    Hint(META_TUTOR_EMPTY);
    // Cleared on arrival so that rails bought earlier do not end the wait that follows.
    _isBoughtRails = false;
    IsStopOnBlock = true;
    if (meta_offers::IsClaimable(OBJECT_RAILS))
        return;
    _realSpeedNorm = 0.0f;
    // The panels are checked when the delay runs out, so one opened in the meantime holds the
    // popup back.
    _ride.popupTween = tween::After(*this, kPopupDelay, [] {
        if (!ShopLayout::IsOpen && !SettingsLayout::IsOpen)
            LayoutEvents::SendSetLayoutActiveEvent(Layouts::ROAD_IS_BLOCKED_LAYOUT, true);
    });
}

// Runs as a routine of its own so that the cars keep closing up while Co_Update is waiting.
Routine MovementController::Co_CarsOfssets()
{
    _realSpeedNorm = 0.0f;
    _offsetCars = 0.0f;
    for (;;)
    {
        UpdateOffsetCars();
        co_await NextFrame();
    }
}

// The faster the ride, the further each car lags behind the one before it.
void MovementController::UpdateOffsetCars()
{
    // At a relative speed of 10.5 the target is about -2.7: car 1 then trails by 2.7 way points
    // beyond its spacing, car 4 by about 7.2, and the front car by none.
    const float pull = 4.0f * InverseLerp(1.0f, 24.0f, _realSpeedNorm);
    _offsetCars = Lerp(_offsetCars, -pull * pull, frame::Delta() * kSpreadRate);
    for (int i = 0; i < SlotCount(); ++i)
    {
        const float wayValue = _wayValue + _offsetCars * std::pow(float(i), 0.7f);
        _characterMovers[i]->MoveForward(_wayPoints, Clamp(wayValue, 0.0f, float(_maxWayValue)));
    }
}

void MovementController::SetAnimation(CharacterAnimation animation)
{
    const CharacterAnimation left = std::exchange(_currentCharacterAnimation, animation);
    if (animation == left)
        return;
    if (animation == CharacterAnimation::HandsUp)
        AudioMeta::Instance->StartWeee();
    if (left == CharacterAnimation::HandsUp)
        AudioMeta::Instance->StopWeee();
    if (left == CharacterAnimation::Empty)
        ShowBubbles();
    else
        HideBubbles();
    Vibro::Pulse(HapticType::LightImpact);
    for (const Ref<CharacterMover>& mover : _characterMovers)
        mover->SetAnimation(animation);
}

void MovementController::ShowBubbles()
{
    if (_characterBubble)
        _characterBubble->Show();
    if (_truckBubble)
        _truckBubble->Show();
}

void MovementController::HideBubbles()
{
    if (_characterBubble)
        _characterBubble->Hide();
    if (_truckBubble)
        _truckBubble->Hide();
}

void MovementController::RestartMovement()
{
    StopAllRoutines();
    // Co_Update replaces `_ride`, so pending tweens are killed while their handles are still at
    // hand.
    for (const Tween& pending : {_ride.boostTween, _ride.hintTween, _ride.popupTween})
        pending.Kill();
    SetAnimation(CharacterAnimation::Empty);
    for (const char* layout : {Layouts::ROAD_IS_BLOCKED_LAYOUT, Layouts::SHOP_LAYOUT, Layouts::SETTINGS_LAYOUT})
        LayoutEvents::SendSetLayoutActiveEvent(layout, false);
    InitStartMovement(0.0f);
    StartRoutine(Co_Update());
}
