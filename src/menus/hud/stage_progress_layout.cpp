/*
 * Keeps the running level's stage bar, hint text, tutorial and corner buttons in step with
 * broadcast messages. Subscriptions last from wake to destroy, while the camera margins and the
 * text's pulse are renewed at each enabling. A stage message drives the bar, the bottom line and
 * the tutorial together; the other two messages only switch single objects on or off. Button
 * clicks leave through the loading screen, a layout event or an ad.
 */
#include "menus/hud/stage_progress_layout.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/services/ads_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "core/util/extensions.hpp"
#include "engine/ui/tweens.hpp"
#include "level/camera_object.hpp"
#include "menus/loader_simulation.hpp"

void FitStageSlider(Slider& slider, const StageProgressMessage& message)
{
    // Switches the object around the fill rather than the fill itself, so the rest of the bar
    // stays visible at zero progress.
    slider.fill->Object().Parent()->SetActive(!Extensions::IsZero(message.CurrentProgress));
    slider.SetMaxValue(message.TotalProgress);
}

void StageProrgessLayout::OnWake()
{
    Messenger::Subscribe<StageProgressMessage, UserLevelMessage, FailLevelMessage>(*this);
    _homeButton->onClick.Add(*this, [this] { OnHomeButtonClick(); });
    _settingsButton->onClick.Add(*this, [this] { OnSettingsButtonClick(); });
    _skipButton->SetRewardedListener(TambleApp::AD_REWARDED_SKIP_LEVEL, [this] { OnSkipLevelClick(); });
    if (Corvanel::remoteConfig.IsShowBanner())
        AdsModule::ShowBanner();
}

void StageProrgessLayout::OnEnable()
{
    // A scene may have no camera object, and the margins are then simply not applied.
    if (CameraObject::Instance)
        CameraObject::Instance->KeepClear(_covered.x, _covered.y);
    _bottomText->Object().SetLocalScale(1.0f); // a pulse may have been cut short
    _sequence = Extensions::PunchScaleLoopAnimation(*_bottomText, 0.5f, 3.0f);
}

void StageProrgessLayout::OnDisable()
{
    _sequence.Kill();
}

void StageProrgessLayout::OnDestroy()
{
    Messenger::Unsubscribe<StageProgressMessage, UserLevelMessage, FailLevelMessage>(*this);
    AdsModule::HideBanner();
}

void StageProrgessLayout::OnMessage(const StageProgressMessage& message)
{
    // The stored level counts from zero and the label from one: a stored 0 reads "LEVEL 1".
    _sliderText->text = fmt::format("LEVEL {0}", Modules::DataModule->levelsData.UserLevel() + 1);
    // A slide still running from the previous message would go on pulling the value towards its
    // old target, so it ends before the range changes.
    tween::Kill(*_slider);
    FitStageSlider(*_slider, message);
    tween::Slide(*_slider, message.CurrentProgress, 1.0f);
    _bottomText->text = message.Message;
    ShowTutorial(message.TutorialObject);
}

void StageProrgessLayout::OnMessage(const UserLevelMessage&)
{
    // Both conditions must hold; a count of -1, for instance, hides the button even with the meta
    // switched on.
    _homeButton->Object().SetActive(Corvanel::remoteConfig.IsShowMeta() &&
                                    DataObjectsCalculator::LevelsSinceFirstBox() >= 0);
}

void StageProrgessLayout::OnMessage(const FailLevelMessage&)
{
    _bottomText->Object().SetActive(false);
}

void StageProrgessLayout::ShowTutorial(TutorialLayoutObjectID id)
{
    Ref<TutorialLayoutObject>& current = _currentTutorialLayouObject;
    // A repeated id leaves the current tutorial running instead of hiding it and starting it over.
    if (current && current->TutorialId() == id)
        return;
    if (current)
        current->Hide();
    // An id that no tutorial carries leaves the reference empty, so the old one is hidden and
    // nothing replaces it.
    current = Extensions::Find(_tutorials, [id](const auto& tutorial) { return tutorial->TutorialId() == id; });
    if (current)
        current->Show();
}

void StageProrgessLayout::OnHomeButtonClick()
{
    GoHome(*this);
}

void StageProrgessLayout::OnSettingsButtonClick()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SETTINGS_LAYOUT, true);
}

void StageProrgessLayout::OnSkipLevelClick()
{
    _skipButton->ShowRewarded([] { Messenger::Send(LevelCompleteMessage{false}); });
}
