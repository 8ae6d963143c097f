/*
 * Keeps one state machine whose states come from a table of scenes. ModuleInit makes a state for
 * each row and hooks its action to the row's event, so a change of state is asked for by raising
 * an event. ModuleDestroy walks the same table to unhook them. RunCurrentGameState goes the other
 * way: it looks at which scene is loaded and raises the matching event.
 */
#include "game/game_states_module.hpp"

#include "core/game_state_events.hpp"
#include "core/global_manager.hpp"
#include "core/modules.hpp"
#include "game/game_process_module.hpp"
#include "game/start_up.hpp"
#include "meta/meta_gameplay_module.hpp"
#include "slicer/saw_slicer_module.hpp"

namespace
{
struct StateRow
{
    const std::type_info& moduleType;
    const char* sceneName;
    bool isUpdateable;
    Event<>& enter;
};

const StateRow kStates[] = {
    {typeid(SplashModule), CoreScenes::SplashSceneName, false, GameStateEvents::OnEnterSplashState},
    {typeid(GameProcessModule), CoreScenes::GameplaySceneName, false, GameStateEvents::OnEnterGameplayState},
    {typeid(MetaGameplayModule), CoreScenes::MetaGameSceneName, false, GameStateEvents::OnEnterMetaGameStateEvent},
    {typeid(SawSlicerModule), CoreScenes::SawSliceSceneName, true, GameStateEvents::OnEnterSawSlicerStateEvent},
};
} // namespace

void GameStatesModule::ModuleInit()
{
    BaseModule::ModuleInit();
    fsmModule = GlobalManager::GetModule<FSMModule>();
    gameStatesFSM = fsmModule->CreateFSMController();
    for (const StateRow& row : kStates)
    {
        // The unique_ptr keeps a state at one address while the vector grows, so the reference
        // passed on below does not dangle.
        states.push_back(std::make_unique<GameplaySceneState>(row.moduleType, true, row.sceneName, row.isUpdateable));
        row.enter.Add(*this, gameStatesFSM->CreateStateAction(*states.back()));
    }
    GameStateEvents::OnReloadState.Add(*this, [this] { ForceReloadState(); });
}

void GameStatesModule::ModuleDestroy()
{
    // The events are let go before the controller that their actions drive is destroyed.
    for (const StateRow& row : kStates)
        row.enter.Remove(*this);
    GameStateEvents::OnReloadState.Remove(*this);
    if (gameStatesFSM)
        fsmModule->DestroyFSMController(*gameStatesFSM);
    BaseModule::ModuleDestroy();
}

bool GameStatesModule::IsGameplayState()
{
    return ScenesModule::IsSceneLoaded(CoreScenes::GameplaySceneName);
}

bool GameStatesModule::IsSawSlicerState()
{
    return ScenesModule::IsSceneLoaded(CoreScenes::SawSliceSceneName);
}

void GameStatesModule::RunCurrentGameState()
{
    // Gameplay wins if several scenes are loaded. The splash scene has no branch, so nothing is
    // raised for it.
    if (IsGameplayState())
        GameStateEvents::SendEnterGameplayStateEvent();
    else if (ScenesModule::IsSceneLoaded(CoreScenes::MetaGameSceneName))
        GameStateEvents::SendEnterMetaGameStateEvent();
    else if (IsSawSlicerState())
        GameStateEvents::SendEnterSawSlicerStateEvent();
}
