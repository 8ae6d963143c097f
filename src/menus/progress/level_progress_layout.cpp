/*
 * Runs the screen between levels that counts up the share of the prize box. A progress message
 * starts the count and the timers, while enabling the layout fades in the texts and the button;
 * the two are stopped separately. With a box that is not yet full, going on loads the next level.
 * With a full one it leads to the box to tap for a character, or to the prize screen for other
 * prizes.
 */
#include "menus/progress/level_progress_layout.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/data/data_module.hpp"
#include "app/game_progress.hpp"
#include "app/services/analytics_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "core/util/extensions.hpp"
#include "level/color_scheme_switcher.hpp"
#include "level/prize/tap_box_controller.hpp"
#include "menus/common/animation_builder.hpp"
#include "menus/progress/level_stage_indicator.hpp"
#include "menus/progress/percent_counter.hpp"

namespace
{
constexpr float kCountDelay = 2.0f;
constexpr float kCountSeconds = 1.5f;
constexpr float kPrizeDelay = 3.5f;        // after the count
constexpr float kAutomaticFrom = 0.99f;    // from this share of the box there is no button,
constexpr float kAutomaticContinue = 7.0f; // and the screen goes on by itself

bool IsPrizeACharacter()
{
    // Asked at several points instead of being stored, which relies on the answer staying the same
    // until the prize is saved.
    return Modules::DataModule->metaPrizeData.GenerateMetaPrize() == OBJECT_CHARACTER;
}

void ResetBackground()
{
    if (const auto colors = ColorSchemeSwitcher::Instance)
        colors->SetDefaultBack();
}
} // namespace

void LevelProgressLayout::OnMessage(const LevelProgressMessage& message)
{
    // Steps left from an earlier message could otherwise open a prize or leave the screen during
    // the new count.
    CancelPendingSteps();
    ResetBackground();
    ShowLevelNumber(Modules::DataModule->levelsData.UserLevel() + 1); // the runner sends no UserLevelMessage
    currentProgress = static_cast<int>(message.CurrentProgress);
    totalProgress = static_cast<int>(message.TotalProgress);
    _levelStageIndicator->Object().SetActive(false);

    // Counts up by one level's worth: 3 of 5 runs from 0.4 to 0.6. With a progress of 0 the start
    // would be negative, hence the lower limit.
    const float to = message.CurrentProgress / message.TotalProgress;
    const float from = std::max((message.CurrentProgress - 1.0f) / message.TotalProgress, 0.0f);
    _bottomButton->Object().SetActive(to < kAutomaticFrom);
    _bottomButton->SetEnabled(true);
    if (to >= kAutomaticFrom)
        _automaticContinue = tween::After(*this, kAutomaticContinue, [this] { OnBottomButtonClick(); });

    // FinishCount may have swapped this text for the upper one last time, so it is put back to
    // full size and made active.
    tween::Kill(_centerText->Object());
    _centerText->Object().SetLocalScale(1.0f);
    _centerText->Object().SetActive(true);
    percent_counter::Show(*_centerText, from);
    _lastCounted = 0;
    _textTween = tween::Value(*this, from, to, kCountSeconds, [this](float share) {
        if (percent_counter::Count(*_centerText, share, _lastCounted))
            AudioManager::PlaySound(SoundName::GrainPaint);
    });
    _textTween.With(Ease::Linear).Delay(kCountDelay).OnComplete([this, to] { FinishCount(to); });
    // The message is copied into the callback, since the reference may be gone when it runs.
    _textTween.OnStart([this, message] {
        _levelStageIndicator->Object().SetLocalScale(1.0f);
        _levelStageIndicator->Object().SetActive(true);
        _levelStageIndicator->ShowProgress(message.CurrentProgress, message.TotalProgress, message.CurrentLevel, false,
                                           true);
    });
}

void LevelProgressLayout::OnMessage(const UserLevelMessage& message)
{
    ResetBackground();
    ShowLevelNumber(message.Level);
}

void LevelProgressLayout::OnWake()
{
    Messenger::Subscribe<LevelProgressMessage, UserLevelMessage, LoadNextLevelMessage, LoadPreviousLevelMessage>(*this);
}

void LevelProgressLayout::OnEnable()
{
    // Everything must be concealed before the entrance fades it in.
    Reset();
    StartAnimation();
}

void LevelProgressLayout::OnDisable()
{
    Reset();
}

void LevelProgressLayout::OnDestroy()
{
    Messenger::Unsubscribe<LevelProgressMessage, UserLevelMessage, LoadNextLevelMessage, LoadPreviousLevelMessage>(
        *this);
}

void LevelProgressLayout::Reset()
{
    // Stops the entrance only; the count and the timers belong to CancelPendingSteps.
    _sequence.Kill();
    _tapABoxText->Object().SetActive(false);
    _centerUpperText->Object().SetActive(false);
    level_end::Conceal(*_upperTextUpper);
    level_end::Conceal(*_upperTextLower);
    level_end::Conceal(_bottomButton->GetImage());
    Extensions::SetAlpha(level_end::LabelOf(*_bottomButton), 0.0f);
    Extensions::SetOnClick(*_bottomButton, *this, [this] { OnBottomButtonClick(); });
}

void LevelProgressLayout::CancelPendingSteps()
{
    _textTween.Kill();
    _automaticContinue.Kill();
    // The name must match the one FinishCount passes to CallLater.
    CancelCalls("ShowMetaPrize");
}

void LevelProgressLayout::StartAnimation()
{
    _sequence = Sequence(*this);
    // The two texts come one after the other, then the button together with its label, 0.9 s in
    // all.
    _sequence.Append(level_end::AppearAnimation(*_upperTextUpper, ElementAppearTime))
        .Append(level_end::AppearAnimation(*_upperTextLower, ElementAppearTime))
        .Append(level_end::AppearAnimation(_bottomButton->GetImage(), ElementAppearTime))
        .Join(level_end::AppearAnimation(level_end::LabelOf(*_bottomButton), ElementAppearTime));
}

void LevelProgressLayout::ShowLevelNumber(int level)
{
    _upperTextUpper->text = fmt::format("level {0}", level);
}

void LevelProgressLayout::FinishCount(float share)
{
    // An exact comparison works here because a number divided by itself gives exactly 1.
    if (share == 1.0f)
        percent_counter::SwapFor(*_centerText, *_centerUpperText);
    if (IsBoxFull())
        CallLater("ShowMetaPrize", kPrizeDelay, [this] { ShowMetaPrize(); });
}

void LevelProgressLayout::ShowMetaPrize()
{
    if (!IsPrizeACharacter()) // a character's box shows the prize when it bursts
        LayoutEvents::SendSetLayoutActiveEvent(Layouts::META_PRIZE_LAYOUT, true);
}

void LevelProgressLayout::OnBottomButtonClick()
{
    // Stops a second click from advancing the level again; the next progress message enables the
    // button anew.
    _bottomButton->SetEnabled(false);
    if (!IsBoxFull())
    {
        LevelsData& levels = Modules::DataModule->levelsData;
        // Log first, as GetNextLevelIndex moves on from the level being reported.
        AnalyticsModule::LogLevelCompleted(levels);
        GameLevelLoader::LoadGameLevel(*levels.GetLevel(levels.GetNextLevelIndex()), false);
        _centerText->Object().SetActive(true);
        return;
    }

    // The level is not advanced here for a full box; MetaPrizeLayout does that when its prize is
    // claimed or refused.
    _levelStageIndicator->PlayDesappearAnimation();
    AnimationBuilder::CreateAlphaAnimation(_bottomButton->Object(), false);
    AnimationBuilder::CreateScaleAnimation(_bottomButton->GetImage().Frame(), false);
    _centerUpperText->Object().SetActive(false);
    if (IsPrizeACharacter())
        return _tapBoxController->PlayTapBoxAnimation();

    // The gameplay scene switches this layout by class, and the runner by name.
    Messenger::Send(GameLayoutsModuleMessage::For<LevelProgressLayout>(false));
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::LEVEL_PROGRESS_LAYOUT, false);
}
