/*
 * Drives the two screens that end a run. The win screen subscribes to SliceProgressMessage in
 * LayoutInit, and that message fills in the stage indicator, the picture and a percentage that
 * counts up to the new share. The fail screen has only a title and a button, which reports the
 * failure and reloads the state. Both drop their button handlers in ControllerDestroy, and the win
 * screen its subscription too.
 */
#include "slicer/screens/slice_end_layouts.hpp"

#include "app/services/ads_module.hpp"
#include "app/services/analytics_module.hpp"
#include "app/services/tamble_app.hpp"
#include "core/game_state_events.hpp"
#include "core/messenger.hpp"
#include "menus/common/animation_builder.hpp"
#include "menus/progress/level_stage_indicator.hpp"
#include "menus/progress/percent_counter.hpp"
#include "slicer/current_run.hpp"
#include "slicer/prize/slice_prizes_controller.hpp"

void SliceCompleteLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    Messenger::Subscribe<SliceProgressMessage>(*this);
    levelText->text = current_run::Title();
    doneButton->onClick.Add(*this, [] { Modules::GameProgressModule->LoadNextLevel(); });
}

void SliceCompleteLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    const Sequence intro(*this);
    // Appended to one sequence, so the title, the headline and the button's image appear one after
    // another.
    for (Graphic* graphic : std::initializer_list<Graphic*>{&*levelText, &*completeText, &doneButton->GetImage()})
        intro.Append(AnimationBuilder::AppearAnimation(*graphic, 0.3f));
}

void SliceCompleteLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    doneButton->onClick.Remove(*this);
    Messenger::Unsubscribe<SliceProgressMessage>(*this);
}

void SliceCompleteLayout::OnMessage(const SliceProgressMessage& message)
{
    const ProgressElement& run = message.ProgressElement;
    const float step = float(run.CurrentProgress), steps = float(run.ProgressPoints);
    levelStageIndicator->ShowProgress(step, steps, float(current_run::Levels().UserLevel()), true, true);
    fruitImage->SetPicture(SlicePrizesController::PictureOf(run.KobbitType));
    // A kobbit type without a picture hides the image instead of leaving an empty one on the
    // screen.
    fruitImage->SetEnabled(fruitImage->Picture() != nullptr);
    if (step == steps)
        doneButton->Object().Child(0).Get<Text>()->text = "Play";

    // The count starts from the share before this level: step 3 of 5 runs from 0.4 to 0.6. At step
    // 0 the maximum keeps it from starting below zero.
    const float from = std::max((step - 1.0f) / steps, 0.0f);
    // A second message must not leave two counts writing to the same text.
    tween::Kill(*percentText);
    percentText->Object().SetActive(true);
    // Only a change from the number first shown punches it.
    const int shown = percent_counter::Show(*percentText, from);
    // The lambda is mutable because it carries its own last number from one update to the next.
    const Tween count = tween::Value(*percentText, from, step / steps, 1.5f, [this, last = shown](float share) mutable {
                            percent_counter::Count(*percentText, share, last);
                        }).Delay(1.0f);
    if (step == steps)
        count.OnComplete([this] { percent_counter::SwapFor(*percentText, *bigPercentText); });
}

void SliceFailedLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    levelText->text = current_run::Title();
    doneButton->onClick.Add(*this, OnDoneButtonClick);
}

void SliceFailedLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    doneButton->onClick.Remove(*this);
}

// Static, as it needs nothing from the layout, so it does not matter to the later calls whether
// the reload takes this screen down.
void SliceFailedLayout::OnDoneButtonClick()
{
    AnalyticsModule::OnLevelFailed(current_run::Levels());
    GameStateEvents::SendReloadStateEvent();
    AdsModule::ShowInterstitial(TambleApp::AD_INTERSTITIAL_LEVEL_RESTART);
}
