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

void GameLevelLoader::LoadGameLevel(const LevelInfo& levelInfo, bool initalLoad)
{
    const bool isRunner = KobbitTypeMethods::IsRollingLevel(levelInfo.Kobbit);
    if (isRunner)
        SliceGameVariables::SetSawMode(levelInfo.Kobbit);

    if (isRunner && (initalLoad || !ScenesModule::IsSceneLoaded(CoreScenes::SawSliceSceneName)))
        GameStateEvents::SendEnterSawSlicerStateEvent();
    else if (!isRunner && !ScenesModule::IsSceneLoaded(CoreScenes::GameplaySceneName))
        GameStateEvents::SendEnterGameplayStateEvent();
    else
        GameStateEvents::SendReloadStateEvent();
}

void GameProgressModule::ModuleInit()
{
    BaseModule::ModuleInit();
    levelsData = &GlobalManager::GetModule<DataModule>()->levelsData;
}

void GameProgressModule::LoadCurrentLevel()
{
    GameLevelLoader::LoadGameLevel(*levelsData->GetLevel(levelsData->CurrentLevel()), true);
}

void GameProgressModule::LoadNextLevel()
{
    AnalyticsModule::LogLevelCompleted(*levelsData);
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
    if (!isRunner(current))
        return {noKind, 0, 1};

    int first = current, end = current;
    while (isRunner(first - 1))
        --first;
    while (isRunner(end))
        ++end;
    const LevelInfo* next = levelsData->GetLevel(end);
    return {next ? next->Kobbit : noKind, end - first, current - first + 1};
}
