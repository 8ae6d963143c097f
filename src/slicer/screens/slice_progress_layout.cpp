/*
 * Keeps the run's HUD in step with the messages the runner sends. Progress messages move the level
 * bar and colour it, hold messages open and close the ramp's prompts, and the explode message ends
 * them. ShowPrompts is a routine that spans several seconds, so it shares _isExplode and
 * _tapToExplodeSeq with the explode handler, which can arrive at any of its waits. Flags make
 * repeated messages harmless, and LayoutInit and ControllerDestroy must name the same four message
 * types.
 */
#include "slicer/screens/slice_progress_layout.hpp"

#include "app/config/tamble_tools.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/services/tamble_app.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "engine/ui/tweens.hpp"
#include "menus/common/animation_builder.hpp"
#include "menus/common/rewarded_video_button.hpp"
#include "menus/loader_simulation.hpp"
#include "slicer/current_run.hpp"

namespace
{
// One loop takes 0.15 + 0.3 + 0.15 = 0.6 seconds. Width and height end at 1, the size the prompts
// have when it starts, so loops join without a jump.
Tween Squash(SceneObject& text, int times)
{
    return Sequence(text)
        .Append(tween::Scale(text, {0.95f, 1.1f, 1.0f}, 0.15f).With(Ease::OutSine))
        .Append(tween::Scale(text, {1.1f, 0.9f, 1.0f}, 0.3f).With(Ease::InOutSine))
        .Append(tween::Scale(text, {1.0f, 1.0f, 0.0f}, 0.15f).With(Ease::InSine))
        .Loops(times);
}
} // namespace

void SliceProgressLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    const RemoteGameConfig& config = Corvanel::remoteConfig;
    // With the meta game on, the home button waits for the first level in boxQueue: if that is 3,
    // a player on level 2 does not see it. The queue must hold at least one number, but it is not
    // read when the meta game is off.
    if (!config.metaEnabled ||
        current_run::Levels().UserLevel() < TambleTools::ConvertToIntArray(config.boxQueue).front())
        _homeButton->Object().SetActive(false);
    _homeButton->onClick.Add(*this, [this] { OnHomeButtonClick(); });
    _settingsButton->onClick.Add(*this, [] { LayoutEvents::SendSetLayoutActiveEvent(Layouts::SETTINGS_LAYOUT, true); });
    _skipButton->SetRewardedListener(TambleApp::AD_REWARDED_SKIP_LEVEL, [this] { OnSkipLevelClick(); });
    Messenger::Subscribe<StartSliceMessage, SliceLevelProgressMessage, TapTapProgressMessage, SliceExplodeMessage>(
        *this);
    levelText->text = current_run::Title();
    _progressSlider->SetValue(0.0f);
}

void SliceProgressLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    _homeButton->onClick.Remove(*this);
    _settingsButton->onClick.Remove(*this);
    Messenger::Unsubscribe<StartSliceMessage, SliceLevelProgressMessage, TapTapProgressMessage, SliceExplodeMessage>(
        *this);
}

void SliceProgressLayout::OnMessage(const StartSliceMessage&)
{
    if (std::exchange(_supportButtonsDisabled, true))
        return;
    for (Image* image : {&_homeButton->GetImage(), &_settingsButton->GetImage(), &_skipButton->GetImage()})
        AnimationBuilder::DisappearAnimation(*image, 0.4f);
}

void SliceProgressLayout::OnMessage(const SliceLevelProgressMessage& message)
{
    // A full bar is final: later messages can neither pull it back nor tint it again.
    if (_progressIsFull)
        return;
    _levelProgressSeq.Kill();
    _levelProgressSeq = tween::Slide(*_progressSlider, message.CurrentProgress, 0.1f);
    _progressIsFull = message.CurrentProgress >= 1.0f;
    // The gameplay tint is given once, at the first progress of 0.001 or more. The size test comes
    // before the exchange, so messages at zero do not use up that one chance.
    if (_progressIsFull)
        tween::Tint(*_fillImage, _completeColor, 0.1f).Delay(0.1f);
    else if (message.CurrentProgress >= 0.001f && !std::exchange(_isStart, true))
        tween::Tint(*_fillImage, _gameplayColor, 0.1f).Delay(0.2f);
}

void SliceProgressLayout::OnMessage(const TapTapProgressMessage& message)
{
    const bool isOnRamp = message.Progress >= 0.0f;
    if (isOnRamp)
        _tapTapSlider->SetValue(message.Progress);
    // Only a change of side goes further. For progress 0.0, 0.4, -1.0 the first starts the
    // prompts, the second just moves the slider, and the third fades the group out.
    if (std::exchange(_isShowTap, isOnRamp) == isOnRamp)
        return;
    if (isOnRamp)
        StartRoutine(ShowPrompts());
    else
        tween::Fade(*_tapTapGroup, 0.0f, 0.5f).Delay(0.1f);
}

Routine SliceProgressLayout::ShowPrompts()
{
    SceneObject &hold = _tapAndHoldText->Object(), &explode = _tapToExplodeText->Object();
    // Not awaited, so the group fades in while the first prompt grows. That prompt then lasts 0.4
    // + 4 * 0.6 + 0.2 = 3 seconds.
    tween::Fade(*_tapTapGroup, 1.0f, 0.2f);
    co_await tween::Scale(hold, 1.0f, 0.4f);
    co_await Squash(hold, 4);
    co_await tween::Scale(hold, 0.0f, 0.2f);
    if (_isExplode)
        co_return;
    _tapToExplodeSeq = tween::Scale(explode, 1.0f, 0.2f);
    co_await _tapToExplodeSeq;
    // Asked again because the explosion may have come during the wait above. Without this an
    // endless squash would start on a prompt that is already shrinking away.
    if (!_isExplode)
        _tapToExplodeSeq = Squash(explode, kEndless);
}

void SliceProgressLayout::OnMessage(const SliceExplodeMessage&)
{
    // Set before the kill, so that the routine finds it whenever it wakes.
    _isExplode = true;
    _tapToExplodeSeq.Kill();
    tween::Scale(_tapToExplodeText->Object(), 0.0f, 0.05f);
}

void SliceProgressLayout::OnHomeButtonClick()
{
    GoHome(*this);
}

void SliceProgressLayout::OnSkipLevelClick()
{
    // The skip itself sits in the callback, so it waits until ShowRewarded calls it. The start
    // screen is closed there as well, since a level can be skipped before its first press.
    _skipButton->ShowRewarded([this] {
        LayoutEvents::SendSetLayoutActiveEvent(Layouts::SLICE_START_LAYOUT, false);
        Messenger::Send(EndSliceMessage{FINISH_SIMPLE, true});
        _skipButton->Object().SetActive(false);
        _homeButton->Object().SetActive(false);
    });
}
