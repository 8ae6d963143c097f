/*
 * Handles the buttons of two popups of the meta scene. The first offers a way back to the levels
 * or a restart, which is only announced, as a RestartMetaMessage, for others to act on. The second
 * gives a random refused truck after a rewarded ad: it records the purchase, then has meta_offers
 * announce it.
 */
#include "meta/menus/popups.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/meta_messages.hpp"
#include "app/services/tamble_app.hpp"
#include "core/game_state_events.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "engine/math/rng.hpp"
#include "meta/meta_offers.hpp"

void RoadIsBlockedLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    _closeButton->onClick.Add(*this, [this] { OnClickClose(); });
    _playButton->onClick.Add(*this, [this] { OnClickPlay(); });
    _restartButtonNR->onClick.Add(*this, [this] { OnClickRestart(); });
    _restartButton->SetRewardedListener(TambleApp::AD_REWARDED_RESTART, [this] { OnClickRestartRewarded(); });
    // The remote config decides which of the two restart buttons is visible. Both end in
    // OnClickRestart, the rewarded one by way of ShowRewarded.
    const bool isRewarded = Corvanel::remoteConfig.IsRewardedRestart();
    _restartButton->Object().SetActive(isRewarded);
    _restartButtonNR->Object().SetActive(!isRewarded);
}

void RoadIsBlockedLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    for (const Ref<Button>& button : {_closeButton, _playButton, _restartButtonNR})
        button->onClick.Clear();
}

void RoadIsBlockedLayout::OnClickClose()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::ROAD_IS_BLOCKED_LAYOUT, false);
    AudioManager::PlaySound(SoundName::MetaClick);
}

void RoadIsBlockedLayout::OnClickPlay()
{
    GameStateEvents::SendEnterGameplayStateEvent();
    AudioManager::PlaySound(SoundName::MetaClick);
}

void RoadIsBlockedLayout::OnClickRestart()
{
    Messenger::Send<RestartMetaMessage>();
}

void RoadIsBlockedLayout::OnClickRestartRewarded()
{
    _restartButton->ShowRewarded([this] { OnClickRestart(); });
}

void YouDontHaveACarLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    _closeButton->onClick.Add(*this, [this] { OnClickClose(); });
    _getCarButton->SetRewardedListener(TambleApp::AD_REWARDED_CLAIM_CAR_META_W, [this] { OnClickGetCar(); });
}

void YouDontHaveACarLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    _closeButton->onClick.Clear();
}

void YouDontHaveACarLayout::OnClickClose()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::YOU_DONT_HAVE_A_CAR_LAYOUT, false);
}

void YouDontHaveACarLayout::OnClickGetCar()
{
    _getCarButton->ShowRewarded([this] {
        GrantTruck();
        // Closes the popup even when GrantTruck found nothing to give.
        OnClickClose();
    });
}

void YouDontHaveACarLayout::GrantTruck()
{
    const std::vector<TruckType> refused = DataObjectsCalculator::GetMetaTrucksLosed();
    // The list may have emptied since the popup was shown, and a pick needs at least one entry.
    if (refused.empty())
        return;
    const TruckType type = rng::Pick(refused);
    // The kind and type on show are set before the delivery, so that a receiver of its message can
    // read them. Deliver clears the kind again, so it has to come last. Its false marks a claim
    // made outside the shop, which makes the shop's strip turn the matching card to bought.
    MetaVariables::SetShowMetaObject(OBJECT_TRUCK);
    MetaVariables::ShowMetaObjectSubType = type;
    Modules::DataModule->trucksData.BuyLosedTruck(type);
    meta_offers::Deliver(OBJECT_TRUCK, type, false);
}
