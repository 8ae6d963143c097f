/*
 * Runs the rating popup: a tap on a star lights it and those before it, and the submit button then
 * leads to the store or to the feedback form. The button listeners last from LayoutInit to
 * ControllerDestroy, while the open flag and the input pause follow each opening and closing. The
 * chosen star is kept in a static member, which outlives the popup.
 */
#include "menus/rate/rate_app_layout.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/services/analytics_module.hpp"
#include "core/input/input_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/tweens.hpp"

namespace
{
constexpr float kStarDelay = 0.05f;
constexpr float kStarSeconds = 0.25f;

// Starts from the opposite state and moves to the wanted one, so calling it on a star that is
// already right would make it flash. A star that goes out stays active at scale 0.
void SwitchStar(Image& star, bool isLit)
{
    const float to = isLit ? 1.0f : 0.0f;
    star.Object().SetActive(true);
    star.Object().SetLocalScale(1.0f - to);
    star.color.a = 1.0f - to;
    tween::Scale(star.Object(), to, kStarSeconds).Delay(kStarDelay);
    tween::Fade(star, to, kStarSeconds).Delay(kStarDelay);
}
} // namespace

void RateAppLayout::LayoutInit()
{
    closeButton->onClick.Add(*this, [this] { OnCloseButtonClick(); });
    submitButton->onClick.Add(*this, [this] { OnSubmitButtonClick(); });
    BaseLayout::LayoutInit();
}

void RateAppLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    IsOpen = true;
    Modules::InputModule->SetPauseState(true);
}

void RateAppLayout::OnTransitionOut(Response request)
{
    BaseLayout::OnTransitionOut(std::move(request));
    IsOpen = false;
    Modules::InputModule->SetPauseState(false);
}

void RateAppLayout::ControllerDestroy()
{
    closeButton->onClick.Clear();
    submitButton->onClick.Clear();
    if (std::exchange(IsOpen, false) && Modules::InputModule) // or the next scene would take no input
        Modules::InputModule->SetPauseState(false);
    BaseLayout::ControllerDestroy();
}

void RateAppLayout::OnPointerClick()
{
    // The component must sit on the very object that was hit; a tap on anything else leaves the
    // choice as it is.
    const Ref<Graphic> hit = ui::HitTest(input::Position());
    if (const auto star = hit ? hit->Object().Get<RateStarUIObject>() : nullptr; star && layoutIsActive)
        AnimateStars(star->starRate);
}

void RateAppLayout::AnimateStars(int newRate)
{
    submitButton->SetInteractable(true);
    // Touches only the stars whose state changes: going from index 1 to 3 animates stars 2 and 3,
    // and tapping the same star again animates none.
    for (int i = 0; i < kStarCount; ++i)
        if ((i <= newRate) != (i <= currentRate))
            SwitchStar(*goldStars[i], i <= newRate);
    currentRate = newRate;
}

void RateAppLayout::OnCloseButtonClick()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::RATE_APP_LAYOUT, false);
}

void RateAppLayout::OnSubmitButtonClick()
{
    if (!layoutIsActive) // still fading out
        return;
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::RATE_APP_LAYOUT, false);
    if (currentRate < Corvanel::remoteConfig.minRateForRealRate)
        LayoutEvents::SendSetLayoutActiveEvent(Layouts::SEND_FEEDBACK_LAYOUT, true);
    else
        platform::OpenUrl(Corvanel::remoteConfig.androidAppURL);
    // The index becomes a mark from 1 for the analytics: the fourth star, index 3, is tracked as
    // 4.
    AnalyticsModule::TrackAppRate(++currentRate);
}
