/*
 * Wires the debug panel to the rest of the game. LayoutInit fills the toggles from CoreLoopModule
 * and then binds the controls. Toggle changes go back to that module and, for the hand and the
 * trail, to the live overlay as well; level, truck and rider buttons send messages, and the scene
 * buttons raise game state events. ControllerDestroy takes the listeners off again.
 */
#include "menus/debug/debug_layout.hpp"

#include "app/core_loop_module.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/level_messages.hpp"
#include "app/meta_messages.hpp"
#include "core/game_state_events.hpp"
#include "core/global_manager.hpp"
#include "core/messenger.hpp"
#include "engine/platform/analytics_bridge.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/scenes.hpp"
#include "menus/debug/finger_overlays.hpp"
#include "menus/main_menu/main_menu_module.hpp"

namespace
{
// The meta scene has no main menu, and so no overlays.
template <class Overlay>
void SwitchOverlay(std::string_view name, bool on)
{
    // Without a menu the call ends here, and just the stored setting has changed. With one, the
    // named layout must exist and be an Overlay.
    if (const Ref<MainMenuModule> menu = GlobalManager::GetModule<MainMenuModule>())
        menu->GetLayout(name).As<Overlay>()->UpdateActiveState(on);
}

// The data folder can be any folder, so only the game's own files go.
void ClearAllData()
{
    prefs::DeleteAll();
    files::EraseForGood({prefs::kFileName, Corvanel::kSettingsFileName, "GameConfig_", analytics_bridge::kFileName});
    platform::RequestQuit();
}

void AddRails()
{
    RailsData& rails = Modules::DataModule->railsData;
    rails.SaveRail(rails.GenerateRail());
}
} // namespace

void DebugLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    _showHideButton->Object().SetActive(false);
    // Read at once below, so the module must be registered before this layout is initialised.
    _coreLoopModule = GlobalManager::GetModule<CoreLoopModule>();
    // The toggles are set before their listeners are added, so filling them in can't run the
    // handlers and write the settings back.
    helperHandToggle->SetOn(_coreLoopModule->UseHelperHand);
    _trailToggle->SetOn(_coreLoopModule->UseTrail);
    _skipBonusLevelToggle->SetOn(_coreLoopModule->SkipBonusLevelReward);

    helperHandToggle->onValueChanged.Add(*this, [this](bool value) { OnHelperHandToggleValueChanged(value); });
    _trailToggle->onValueChanged.Add(*this, [this](bool value) { OnTrailToggleValueChanged(value); });
    _skipBonusLevelToggle->onValueChanged.Add(*this, [this](bool value) { OnSkipRewardBonusLevel(value); });
    _showHideButton->onClick.Add(*this, [this] { ChangePanelShowState(); });
    _nextLevelButton->onClick.Add(*this, [this] { LoadNextLevel(); });
    _previousLevelButton->onClick.Add(*this, [this] { LoadPreviousLevel(); });
    _clearAllDataButton->onClick.Add(*this, ClearAllData);
    _goToMetaButton->onClick.Add(*this, LoadMetaGameplay);
    _goToGameplayButton->onClick.Add(*this, LoadGameplay);
    _changeDirectionButton->onClick.Add(*this, ChangeDirection);
    _truckAddButton->onClick.Add(*this, [] { Messenger::Send<AddTruckMessage>(); });
    _truckRemoveButton->onClick.Add(*this, [] { Messenger::Send<RemoveTruckMessage>(); });
    _kobbitAddButton->onClick.Add(*this, [] { Messenger::Send<AddMonsterMessage>(); });
    _kobbitRemoveButton->onClick.Add(*this, [] { Messenger::Send<RemoveMonsterMessage>(); });
    _railsAddButton->onClick.Add(*this, AddRails);

    // The scene's name decides whether the meta tools show, as one panel serves both scenes.
    _metaPanel->SetActive(scenes::ActiveName() == CoreScenes::MetaGameSceneName);
    IsOpen = false;
}

void DebugLayout::ControllerDestroy()
{
    // Sweeps the whole tree instead of naming each control, so a button added later is covered
    // too. The background buttons bind under their own components and not under this layout.
    for (const Ref<Button>& button : Object().GetAllInChildren<Button>(Search::All))
        button->onClick.Remove(*this);
    for (const Ref<Toggle>& toggle : Object().GetAllInChildren<Toggle>(Search::All))
        toggle->onValueChanged.Remove(*this);
}

// The module keeps the choice, which HandLayout reads when it initialises; the second call changes
// the overlay that exists now.
void DebugLayout::OnHelperHandToggleValueChanged(bool value)
{
    _coreLoopModule->SetUseHelperHand(value);
    SwitchOverlay<HandLayout>(Layouts::HAND_LAYOUT, value);
}

void DebugLayout::OnTrailToggleValueChanged(bool value)
{
    _coreLoopModule->SetUseTrail(value);
    SwitchOverlay<TrailLayout>(Layouts::TRAIL_LAYOUT, value);
}

void DebugLayout::OnSkipRewardBonusLevel(bool value)
{
    _coreLoopModule->SetSkippingRewardBonus(value);
}

void DebugLayout::ChangePanelShowState()
{
    // Asks the panel itself and not IsOpen, so the flag matches the panel from the first toggle
    // on, whatever state it started in.
    IsOpen = !_panel->IsActiveSelf();
    _panel->SetActive(IsOpen);
}

void DebugLayout::LoadNextLevel()
{
    ChangePanelShowState();
    Messenger::Send<LoadNextLevelMessage>();
}

void DebugLayout::LoadPreviousLevel()
{
    ChangePanelShowState();
    Messenger::Send<LoadPreviousLevelMessage>();
}

void DebugLayout::LoadMetaGameplay()
{
    GameStateEvents::SendEnterMetaGameStateEvent();
}

void DebugLayout::LoadGameplay()
{
    GameStateEvents::SendEnterGameplayStateEvent();
}
