/*
 * Brings the game up and down. The scene builders are registered and the configuration is
 * initialised before the first scene is asked for.
 */
#include "game/game.hpp"

#include "app/corvanel/corvanel_config.hpp"
#include "core/layers.hpp"
#include "core/modules.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/scene/scenes.hpp"
#include "game/scenes/scenes.hpp"

void StartGame()
{
    layers::SetUpCollisions();
    scenes::Register(CoreScenes::SplashSceneName, BuildLoaderScene);
    scenes::Register(CoreScenes::GameplaySceneName, BuildGameplayScene);
    scenes::Register(CoreScenes::SawSliceSceneName, BuildRunnerScene);
    scenes::Register(CoreScenes::MetaGameSceneName, BuildMetaScene);

    CorvanelConfig::init();
    scenes::Load(CoreScenes::SplashSceneName);
}

void StopGame()
{
    // Comes before the save, so that preferences written during the teardown are kept.
    life_cycle::DestroyEverything();
    prefs::Save();
}
