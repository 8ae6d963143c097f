/*
 * Owns the one GlobalManager and forwards the life of the application to it. CoreInit starts the
 * manager and then registers the core modules with it; updates and teardown go through the same
 * object. GameMainModule calls these functions and adds the game's own state module after
 * CoreInit.
 */
#include "game/rundle_core.hpp"

#include "app/core_loop_module.hpp"
#include "app/data/data_module.hpp"
#include "app/game_progress.hpp"
#include "core/bundle_loader.hpp"
#include "core/fsm/fsm.hpp"
#include "core/global_manager.hpp"
#include "core/input/input_module.hpp"
#include "core/logger.hpp"
#include "core/scenes/scenes_module.hpp"
#include "core/waiter_module.hpp"
#include "game/start_up.hpp"

namespace RundleCore
{
namespace
{
GlobalManager globalManager;
}

void CoreInit()
{
    globalManager.ModuleInit();
    GlobalManager::CreateModule<LoggerModule>(false, true);
    GlobalManager::CreateComponentModule<WaiterModule>(AppModulesInit::APP_CONTROLLER_NAME, false, true);
    Modules::InputModule = GlobalManager::CreateModule<InputModule>(true, true);
    GlobalManager::CreateModule<BundleLoaderModule>(false, true);
    // GameStatesModule looks this module up in its ModuleInit, so it has to be registered before
    // that one is created.
    GlobalManager::CreateModule<FSMModule>(false, true);
    GlobalManager::CreateModule<ScenesModule>(false, true);
    Modules::CoreLoopModule = GlobalManager::CreateModule<CoreLoopModule>(false, true);
    Modules::DataModule = GlobalManager::CreateModule<DataModule>(false, true);
    Modules::GameProgressModule = GlobalManager::CreateModule<GameProgressModule>(false, true);
}

void RunCurrentGameSate()
{
    // The progress module is fetched from the manager, so this call is valid only after CoreInit.
    GlobalManager::GetModule<GameProgressModule>()->LoadCurrentLevel();
}

void CoreUpdate()
{
    globalManager.ModuleUpdate();
}

void CoreDestroy()
{
    globalManager.ModuleDestroy();
}
} // namespace RundleCore
