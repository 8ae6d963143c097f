#include "game/game_process_module.hpp"

#include "app/level_messages.hpp"
#include "core/global_manager.hpp"
#include "core/input/input_module.hpp"
#include "core/messenger.hpp"
#include "level/map_object.hpp"
#include "menus/main_menu/main_menu_module.hpp"

void GameProcessModule::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    mainMenuModule = GlobalManager::CreateModule<MainMenuModule>(false, true);

    // Before the level starts, since that may open the rate dialog, which pauses the input again.
    Modules::InputModule->SetPauseState(false);

    mapObject = FindComponent<MapObject>();
    if (mapObject)
    {
        GlobalManager::AddModule(mapObject, true, true);
        Messenger::Send<ReplayLevelMessage>();
    }
    if (_isDestroyed) // a runner level has already left this state
        return;
    if (const Ref<MapModule> older = FindComponent<MapModule>())
    {
        mapModule = older;
        GlobalManager::AddModule(older, true, true);
        older->ConstructMap();
    }
}

void GameProcessModule::ModuleDestroy()
{
    _isDestroyed = true;
    for (const Ref<IModule>& module : {mainMenuModule, mapModule, mapObject})
        if (module)
            GlobalManager::DestroyModule(module);
}
