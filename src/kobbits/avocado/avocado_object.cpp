/*
 * Runs the avocado level as a chain of four stages: cutting, pulling the seed, waiting for it to
 * pop out, and slicing the halves. CheckSwipe turns the pointer into downward swipes and hands
 * them to the current stage's handler. Handlers add them up in _totalSwipe, drive the animation
 * from the sum, and stop listening when the goal is reached. A tween then plays the passage and
 * its completion starts the next stage. Progress is reported as the stage number plus the share
 * done within it.
 */
#include "kobbits/avocado/avocado_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/continuous_haptics.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"

namespace
{
using Hint = TutorialLayoutObjectID;

constexpr int kStages = 4;
constexpr float kCutPerScreen = 1.5f; // of downward drag
constexpr float kSeedPerScreen = 3.0f;
// At 1.5 per screen height, the finger has to travel 0.4 of the screen to get here.
constexpr float kCutRunsOn = 0.6f; // from here the knife needs no finger
// A tap in the seed stage counts as this much drag: 0.07 * 3 = 0.21, so the fifth tap passes 1 and
// frees the seed.
constexpr float kTapSwipe = -0.07f;
constexpr float kLoopVolume = 0.8f;

} // namespace

void AvocadoObject::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    CameraObject::Instance->SetDistanceForce(AvocadoCameraDistance);
    Messenger::Send(StageProgressMessage{0, kStages, "Slice it!", Hint::swipe});
    StartStage(CheckSwipe(&AvocadoObject::ProcessSwipeSeparatingTwoParts, false));
}

// Stopping the old routine first means that two stages do not read the pointer together.
void AvocadoObject::StartStage(Routine routine)
{
    _current.Stop();
    _current = StartRoutine(std::move(routine));
}

// Loops until its handle is stopped. Because isMouseDown starts out false, a finger still down
// from the previous stage does nothing until it presses again.
Routine AvocadoObject::CheckSwipe(SwipeHandler onSwipe, bool isCanTap)
{
    ResetTotalSwipe();
    isMouseDown = false;
    for (float mousePosLast = pointer::Height();;)
    {
        const float height = pointer::Height();
        if (input::WasReleased())
        {
            isMouseDown = false;
            // The comparison is with the height of the last frame, not with that of the press.
            if (isCanTap && height == mousePosLast)
                (this->*onSwipe)(kTapSwipe);
        }
        if (pointer::WasPressed())
        {
            isMouseDown = true;
            // Fixed at the press, so a drag that crosses the middle of the screen stays with its
            // half.
            _isUpperPart = height > 0.5f;
            mousePosLast = height;
        }
        if (isMouseDown)
        {
            // Upward motion is not passed on but still moves the reference, so the next downward
            // stretch counts from its own top.
            if (height < mousePosLast)
                (this->*onSwipe)(height - mousePosLast);
            mousePosLast = height;
        }
        co_await NextFrame();
    }
}

void AvocadoObject::ProcessSwipeSeparatingTwoParts(float swipeY)
{
    _totalSwipe -= swipeY * kCutPerScreen;
    if (_totalSwipe < kCutRunsOn)
    {
        ShowCut(_totalSwipe);
        AudioManager::PlayLoop(kLoopVolume);
        return;
    }
    // From here the finger no longer matters, and the tween finishes the cut in one second. The
    // clamp is needed because one fast swipe can carry the sum past 1.
    _current.Stop();
    tween::Value(*this, _totalSwipe, 1.0f, 1.0f, [this](float amount) { ShowCut(Clamp01(amount)); }).OnComplete([this] {
        Messenger::Send(StageProgressMessage{1, kStages, "Get the seed!", Hint::avocadoGetTheSeed});
        Separate();
    });
    // The sum is cleared only after the tween has been given its start.
    ResetTotalSwipe();
}

void AvocadoObject::ShowCut(float amount)
{
    Buzz();
    _avocadoAnimator->Play("AvocadoCut", 0, amount);
    Messenger::Send(StageProgressMessage{amount, kStages});
}

void AvocadoObject::Separate()
{
    Vibro::Pulse(HapticType::MediumImpact);
    _avocadoAnimator->Play("AvocadoSeparate");
    // The camera and the avocado move together for 2 seconds, with the pop 0.12 seconds in. Swipes
    // for the seed are read only after both have arrived.
    Sequence(*this)
        .Append(tween::Value(*this, AvocadoCameraDistance, SlicingCameraDistance, 2.0f,
                             [](float distance) { CameraObject::Instance->SetDistanceForce(distance); }))
        .Join(tween::Move(Object(), {0.0f, 1.2f, 0.0f}, 2.0f))
        .InsertCallback(0.12f, [] { AudioManager::PlaySound(SoundName::AvocadoSeparatePop); })
        .OnComplete([this] {
            _avocadoAnimator->Play("AvocadoSeedMove01");
            StartStage(CheckSwipe(&AvocadoObject::SeedExtraction, true));
            OnStageComplete();
        });
}

void AvocadoObject::SeedExtraction(float swipeY)
{
    _totalSwipe -= swipeY * kSeedPerScreen;
    // Killed before the test below, so an older easing cannot write its animation over the one
    // PopSeed plays.
    _cornTween.Kill();
    if (_totalSwipe > 1.0f)
        return PopSeed();
    // Eases from the frame now shown to the new sum in 0.2 seconds, which smooths the jump of a
    // tap.
    _cornTween = tween::Value(*this, _avocadoAnimator->NormalizedTime(), _totalSwipe, 0.2f,
                              [this](float time) { _avocadoAnimator->Play("AvocadoSeedMove01", 0, time); });
    Buzz();
    AudioManager::PlayLoop(kLoopVolume);
    // The sum is at most 1 here, so this stage reports from 1 to 2.
    Messenger::Send(StageProgressMessage{_totalSwipe + 1.0f, kStages});
}

void AvocadoObject::PopSeed()
{
    _current.Stop();
    ResetTotalSwipe();
    _avocadoAnimator->Play("AvocadoSeedMove04");
    _avocadoSeedEffect->SetActive(true);
    Vibro::Pulse(HapticType::MediumImpact);
    AudioManager::PlaySound(SoundName::AvocadoPop);
    const auto report = [](float progress) { Messenger::Send(StageProgressMessage{progress, kStages}); };
    // The third stage needs no input: its progress runs from 2 to 3 in a second while the seed
    // pops out.
    tween::Value(*this, 2.0f, 3.0f, 1.0f, report).OnComplete([this] {
        Messenger::Send(StageProgressMessage{3, kStages, "Slice parts!", Hint::swipe});
        StartSlicingPartsStage();
    });
}

void AvocadoObject::StartSlicingPartsStage()
{
    OnStageComplete();
    _avocado->SetActive(false);
    for (const Ref<AvocadoPart>& part : {_lowerPart, _upperPart})
    {
        // The part is activated before it is asked to listen, since ListenToTouches does nothing
        // until OnWake has fetched the input module.
        part->Object().SetActive(true);
        part->ListenToTouches(true);
        part->StartSlicing();
    }
    StartStage(CheckSwipe(&AvocadoObject::SlicingParts, false));
}

void AvocadoObject::SlicingParts(float swipeY)
{
    AudioManager::PlayLoop(kLoopVolume);
    // The half that was pressed is cut, unless it is already done; then the swipe goes to the
    // other one.
    const bool isUpper = (_isUpperPart || _lowerPart->IsSliced()) && !_upperPart->IsSliced();
    AvocadoPart& target = isUpper ? *_upperPart : *_lowerPart;
    // The swipe arrives negative, and the part adds it to a growing progress, so the sign is
    // turned.
    target.Swipe(-swipeY);

    const int slices = _upperPart->SlicesCount() + _lowerPart->SlicesCount();
    // Both halves share the last stage: with half of all slices cut this gives 3.5.
    const float progress = 3.0f + float(slices) / (2 * AvocadoPart::TotalSlicesCount);
    Messenger::Send(StageProgressMessage{progress, kStages});
    if (target.IsSliced())
    {
        // Asks for a new press, so the rest of this drag does not run on into the other half.
        isMouseDown = false;
        const Hint hint = _lowerPart->IsSliced() ? Hint::avocadoCutUpPart : Hint::swipe;
        Messenger::Send(StageProgressMessage{progress, kStages, "", hint});
    }
    if (_upperPart->IsSliced() && _lowerPart->IsSliced())
    {
        _upperPart->ListenToTouches(false);
        _lowerPart->ListenToTouches(false);
        // Replaces the swipe routine, so no more input is read during the ending.
        StartStage(Finish());
    }
}

Routine AvocadoObject::Finish()
{
    Messenger::Send(StageProgressMessage{kStages, kStages});
    co_await WaitSeconds(0.5f);
    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{false});
    CameraObject::Instance->SetDistance(WinCameraDistance);
    tween::Move(Object(), {0.0f, 1.65f, 0.0f}, 2.0f);
    _upperPart->PlayVictory();
    _lowerPart->PlayVictory();
}

void AvocadoObject::Buzz()
{
    ContinuousHaptics::ContinuousHaptic(*this, HapticType::LightImpact, 0.25f, 2);
}
