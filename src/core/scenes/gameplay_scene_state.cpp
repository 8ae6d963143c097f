/*
 * Brings a game module to life with its state: entering loads the scene if asked to, then finds
 * the module in it, registers it and starts it, and leaving destroys it.
 */
#include "core/scenes/gameplay_scene_state.hpp"

#include "core/global_manager.hpp"
#include "engine/console.hpp"

void GameplaySceneState::StateInit()
{
    scenesModule = GlobalManager::GetModule<ScenesModule>();
}

void GameplaySceneState::StateTransitionIn()
{
    if (!needLoadSpecificScene)
        return ProduceAction();
    // The action is set before the load starts, so it is in place whenever the load completes.
    scenesModule->GetScenesLoader().OnComplete([state = Ref(this)] { state->ProduceAction(); });
    scenesModule->GetScenesLoader().LoadSceneByString(sceneName);
}

void GameplaySceneState::StateTransitionOut()
{
    // The field is already null when the destruction runs.
    GlobalManager::DestroyModule(std::exchange(gameModule, nullptr));
}

void GameplaySceneState::ProduceAction()
{
    // The type must match exactly; a class derived from the wanted one is passed over.
    for (const Ref<IModule>& module : FindComponents<IModule>())
        if (typeid(*module) == moduleType)
        {
            // Registered first, so that its initialisation can look itself up, or leave the state again.
            gameModule = module;
            GlobalManager::AddModule(module, moduleIsUpdateable, false);
            return module->ModuleInit();
        }
    console::Error("The scene " + sceneName + " holds no " + TypeName(moduleType));
}
