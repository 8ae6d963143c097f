/*
 * Runs the HUD from which the player opens the shop or the settings, or returns to a level.
 * LayoutInit wires the buttons, fills in the progress once and subscribes to the messages that
 * announce a new object; ControllerDestroy undoes this. The shop's dot is recomputed from the data
 * at the start, on each transition in and after each of those messages, so no count is kept here.
 * Other screens are opened by sending an event with the layout's name.
 */
#include "meta/menus/meta_play_layout.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/game_progress.hpp"
#include "app/meta_messages.hpp"
#include "app/services/ads_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "level/prize/meta_prizes_controller.hpp"
#include "menus/progress/level_stage_indicator.hpp"

void MetaPlayLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    shopButton->onClick.Add(*this, [this] { OnShopButtonClick(); });
    backToGameButton->onClick.Add(*this, [this] { OnBackToGameButtonClick(); });
    _settingsButton->onClick.Add(*this, [this] { OnSettingsButtonClick(); });

    // One past UserLevel(), so a value of 4 shows 5; BoxProgressAfter is asked about that same
    // number.
    const int level = Modules::DataModule->levelsData.UserLevel() + 1;
    const LevelProgressMessage box = BoxProgressAfter(level);
    _levelStageIndicator->ShowProgress(box.CurrentProgress, box.TotalProgress, box.CurrentLevel, false, false);
    _goToGameText->text = std::to_string(level);

    Messenger::Subscribe<AddTruckMessage, AddMonsterMessage, UnlockOneBlockMessage>(*this);
    CheckNotificationIcon();
    if (Corvanel::remoteConfig.IsShowBanner())
        AdsModule::ShowBanner();
}

void MetaPlayLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    for (const Ref<Button>& button : {shopButton, backToGameButton, _settingsButton})
        button->onClick.Clear();
    // Must list the same messages as the Subscribe in LayoutInit.
    Messenger::Unsubscribe<AddTruckMessage, AddMonsterMessage, UnlockOneBlockMessage>(*this);
    // Called whether or not the remote config let LayoutInit show a banner.
    AdsModule::HideBanner();
}

void MetaPlayLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    CheckNotificationIcon();
}

void MetaPlayLayout::CheckNotificationIcon()
{
    _notificationIcon->SetActive(DataObjectsCalculator::IsAnyObjectInShop());
}

void MetaPlayLayout::OnShopButtonClick()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SHOP_LAYOUT, true);
    AudioManager::PlaySound(SoundName::MetaClick);
}

void MetaPlayLayout::OnSettingsButtonClick()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SETTINGS_LAYOUT, true);
    AudioManager::PlaySound(SoundName::MetaClick);
}

void MetaPlayLayout::OnBackToGameButtonClick()
{
    AudioManager::PlaySound(SoundName::MetaClick);
    GameLevelLoader::LoadGameLevel(Modules::DataModule->levelsData.CurrentRecord(), false);
}
