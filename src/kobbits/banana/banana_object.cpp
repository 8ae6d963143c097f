/*
 * Runs the peeling of one banana, leaf by leaf, and its dance afterwards. In Co_Update_Leafs,
 * FollowFinger decides every frame whether the leaf is being pulled; then PullLeaf turns the
 * finger's way down into an opening, or SpringBack lets the leaf quiver. Both end in ShowLeaf,
 * which poses the leaf by playing its state at that opening. These steps share the drag record,
 * which BeginLeaf clears, while OnUpdate tilts the banana separately from isMouseDown and
 * swipeLeaf.
 */
#include "kobbits/banana/banana_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/continuous_haptics.hpp"
#include "app/haptics/vibro.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "kobbits/common/pointer.hpp"

namespace
{
constexpr int kLastLeaf = BananaObject::kLeafCount - 1;
// A leaf is open at 0.8, which takes 0.4 of the screen's height; the last leaf, at 2 * 0.7 = 1.4,
// takes about 0.57.
constexpr float kOpeningPerScreen = 2.0f;
constexpr float kLastLeafResistance = 0.7f;
constexpr float kLoudnessPerOpening = 20.0f;

// Openings.
constexpr float kHintGoesAt = 0.1f;
constexpr float kSpringsFrom = 0.2f;
constexpr float kFaceShowsAt = 0.3f;

} // namespace

void BananaLeafsObject::FallDown()
{
    AudioManager::PlaySound(SoundName::ObjFlyOut);
    rigidbody->isKinematic = false;
    // Longer than the 1.25 seconds for which Co_OpenLeafIdle still plays the last leaf's state.
    Destroy(Object(), 3.0f);
}

Routine BananaObject::Co_Update_Leafs(int currentStage, int countStagesAll)
{
    smileSpriteRenderer->SetEnabled(false);
    // Each turn is reckoned from here, not from the current angle, so a turn that starts before
    // the previous one has ended still lands on a multiple of 72 degrees.
    const Vec3 startRotation = Object().LocalEuler();
    for (int leaf = 0; leaf < kLeafCount; ++leaf)
    {
        BeginLeaf(leaf, startRotation);
        for (;;)
        {
            FollowFinger();
            // A leaf let go below an opening of 0.2 takes neither branch and stays as it was left.
            if (isMouseDown)
            {
                PullLeaf(leaf);
                if (swipeLeaf > kHintGoesAt)
                    Messenger::Send(StageProgressMessage{currentStage, countStagesAll});
                if (swipeLeaf >= kOpen)
                    break;
            }
            else if (_drag.lastOpening >= kSpringsFrom)
                SpringBack(leaf);
            co_await NextFrame();
        }
        Messenger::Send(StageProgressMessage{++currentStage, countStagesAll});
        FinishLeaf(leaf);
        co_await NextFrame();
    }
    smileSpriteRenderer->material = openSmile;
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    bananaLeafsObject->FallDown();
}

void BananaObject::BeginLeaf(int leaf, Vec3 startRotation)
{
    _drag = {.lastHeight = pointer::Height()};
    swipeLeaf = 0.0f;
    if (leaf > 0)
        AudioManager::PlaySound(SoundName::Rotate);
    tween::LocalRotate(Object(), startRotation + kUp * kLeafDegrees * float(leaf + 1), 0.5f).With(Ease::InOutCubic);
}

void BananaObject::FollowFinger()
{
    // The leaf keeps opening for a moment after a flick.
    if (input::WasReleased() && _drag.impulse == 0.0f)
        isMouseDown = false;
    else if (input::WasReleased() && !_drag.release.IsActive())
        _drag.release = tween::Field(*this, _drag.impulse, 0.0f, 0.5f).OnComplete([this] { isMouseDown = false; });

    if (pointer::WasPressed())
    {
        // A new press takes over from a flick. Reading the height afresh keeps the gap between the
        // last touch and this one from counting as a drag.
        _drag.release.Kill();
        _drag.lastHeight = pointer::Height();
        isMouseDown = true;
        Vibro::Pulse(HapticType::LightImpact);
    }
}

void BananaObject::PullLeaf(int leaf)
{
    const float gain = kOpeningPerScreen * (leaf == kLastLeaf ? kLastLeafResistance : 1.0f);
    // During a flick the tween sets the impulse. Otherwise a drag of 0.01 down the screen gives
    // 0.02, and one upwards gives 0, so it does not push the leaf shut.
    if (!_drag.release.IsActive())
        _drag.impulse = std::max(0.0f, gain * (_drag.lastHeight - pointer::Height()));
    if (_drag.impulse > 0.0f)
    {
        AudioManager::PlayLoopAdd(_drag.impulse * kLoudnessPerOpening);
        ContinuousHaptics::ContinuousHaptic(*this, HapticType::LightImpact, 0.25f, 2);
    }
    swipeLeaf = Clamp(swipeLeaf + _drag.impulse, 0.0f, kOpen);
    ShowLeaf(leaf, swipeLeaf);
    if (leaf == kLastLeaf && swipeLeaf > kFaceShowsAt)
        smileSpriteRenderer->SetEnabled(true);

    _drag.lastHeight = pointer::Height();
    _drag.lastOpening = swipeLeaf;
    _drag.springTime = 0.0f;
}

void BananaObject::SpringBack(int leaf)
{
    _drag.springTime += frame::Delta();
    // A slight quiver, not a closing: an opening of 0.5 dips to 0.49 where the curve is 1.
    swipeLeaf = Clamp01(_drag.lastOpening * (1.0f - 0.02f * bananaLeafsAnimation(_drag.springTime)));
    ShowLeaf(leaf, swipeLeaf);
}

void BananaObject::FinishLeaf(int leaf)
{
    _drag.release.Kill(); // or its flick would open the next leaf too
    // A finger that is still down has to press again before it can pull the next leaf.
    isMouseDown = false;
    // The opening goes along as a value because BeginLeaf soon clears the drag record. The leaf
    // has its own animator layer, so it can settle while the next is being pulled.
    StartRoutine(Co_OpenLeafIdle(_drag.lastOpening, leaf));
    ContinuousHaptics::StopContinuousHaptic();
    Vibro::Pulse(HapticType::HeavyImpact);
    if (leaf == kLastLeaf)
        Vibro::Pulse(HapticType::Failure);
    AudioManager::UpdateFruit(KOBBIT_BANANA);
}

Routine BananaObject::Co_OpenLeafIdle(float lastSwipeLeaf, int currentLeaf)
{
    for (float t = 0.0f; t < 1.0f; t += frame::Delta() * 0.8f)
    {
        // From an opening of 0.8, a curve value of 1 gives 0.72 and one of -0.6 gives 0.848.
        ShowLeaf(currentLeaf, Clamp01(lastSwipeLeaf * (1.0f - 0.1f * bananaLeafsAnimation(t))));
        co_await NextFrame();
    }
}

void BananaObject::ShowLeaf(int leaf, float opening)
{
    bananaLeafsAnimator->Play(kLeafState, leaf, opening);
}

void BananaObject::OnUpdate()
{
    timeLiaf = Clamp01(timeLiaf + frame::Delta() * (isMouseDown ? 20.0f : -20.0f));
    // With the tilt fully engaged, a closed leaf gives -20 degrees, an opening of 0.4 gives 0 and
    // one of 0.8 gives 20.
    const Quat tilt = AngleAxis(2.0f * timeLiaf * Lerp(-10.0f, 15.0f, swipeLeaf), kRight);
    center->SetLocalRotation(Lerp(center->LocalRotation(), tilt, frame::Delta() * 5.0f));
}

Routine BananaObject::Co_CompleteDance()
{
    co_await WaitSeconds(0.5f);
    // Every frame of the dance is posed from these two, so it cannot drift however long it lasts.
    const Vec3 scale = Object().LocalScale();
    const Quat rotation = Object().LocalRotation();
    for (float speed = 0.0f, phase = 0.0f;; phase = Repeat(phase + frame::Delta() * speed, 1.0f))
    {
        // Reaches full speed in a third of a second, which eases the dance in from rest.
        speed = Clamp01(speed + frame::Delta() * 3.0f);
        const float stretch = scaleAnimation(phase);
        Object().SetLocalScale(scale * Vec3{1.0f / stretch, stretch, 1.0f / stretch});
        Object().SetLocalRotation(rotation * AngleAxis(rotationAnimation(phase), kUp));
        co_await NextFrame();
    }
}
