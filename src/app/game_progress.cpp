/*
 * Turns a level record into the game state event that opens or reloads its scene, and measures the
 * run of runner levels around the current one. The module borrows the level list from DataModule
 * in ModuleInit, so its other methods need that call first.
 */
#include "app/game_progress.hpp"

#include "app/data/data_module.hpp"
#include "app/services/ads_module.hpp"
#include "app/services/analytics_module.hpp"
#include "app/services/tamble_app.hpp"
#include "app/slice_game_variables.hpp"
#include "core/game_state_events.hpp"
#include "core/global_manager.hpp"
#include "core/modules.hpp"
#include "core/scenes/scenes_module.hpp"
#include "engine/scene/scenes.hpp"

void GameLevelLoader::LoadGameLevel(const LevelInfo& levelInfo, bool initalLoad)
{
    const bool isRunner = KobbitTypeMethods::IsRollingLevel(levelInfo.Kobbit);
    // Set before any event goes out, so that the scene it leads to finds the mode in place.
    if (isRunner)
        SliceGameVariables::SetSawMode(levelInfo.Kobbit);

    // During a load the active scene is no longer the current state's, and a reload would repeat the wrong one.
    const char* scene = isRunner ? CoreScenes::SawSliceSceneName : CoreScenes::GameplaySceneName;
    const bool isThere = ScenesModule::IsSceneLoaded(scene) && !scenes::IsLoading();

    // The initial load of a runner level enters its state even if the scene is already there.
    if (isThere && !(isRunner && initalLoad))
        GameStateEvents::SendReloadStateEvent();
    else if (isRunner)
        GameStateEvents::SendEnterSawSlicerStateEvent();
    else
        GameStateEvents::SendEnterGameplayStateEvent();
}

void GameProgressModule::ModuleInit()
{
    BaseModule::ModuleInit();
    levelsData = &GlobalManager::GetModule<DataModule>()->levelsData;
}

void GameProgressModule::LoadCurrentLevel()
{
    GameLevelLoader::LoadGameLevel(levelsData->CurrentRecord(), true);
}

void GameProgressModule::LoadNextLevel()
{
    AnalyticsModule::LogLevelCompleted(*levelsData);
    // The report above has to come first, while the list still stands on the finished level.
    GameLevelLoader::LoadGameLevel(*levelsData->GetLevel(levelsData->GetNextLevelIndex()), false);
    AdsModule::ShowInterstitial(TambleApp::AD_INTERSTITIAL_LEVEL_COMPLETED);
}

ProgressElement GameProgressModule::GetSliceProgress() const
{
    const auto noKind = static_cast<KobbitType>(-1);
    const auto isRunner = [this](int index) {
        const LevelInfo* level = levelsData->GetLevel(index);
        return level && KobbitTypeMethods::IsRollingLevel(level->Kobbit);
    };
    const int current = levelsData->CurrentLevel();
    // A length of 0 marks a level outside any run; inside one it is at least 1.
    if (!isRunner(current))
        return {noKind, 0, 1};

    // With runner levels 4 to 6 and the current level 5, first stops at 4 and end at 7: the length
    // is 3 and the progress 5 - 4 + 1 = 2. A null level counts as no runner, which stops both
    // loops at the ends of the list.
    int first = current, end = current;
    while (isRunner(first - 1))
        --first;
    while (isRunner(end))
        ++end;
    const LevelInfo* next = levelsData->GetLevel(end);
    return {next ? next->Kobbit : noKind, end - first, current - first + 1};
}
