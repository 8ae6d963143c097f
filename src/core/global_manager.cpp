/*
 * Keeps modules in two lists, one updated on every ModuleUpdate and one only held for lookup and
 * teardown. Adding a module optionally initialises it and then registers it; lookups go by exact
 * class and search both lists. The lists hold handles, while modules made by the registry itself
 * are owned separately, so leaving a list and being freed are two steps.
 */
#include "core/global_manager.hpp"

#include "core/logger.hpp"
#include "engine/console.hpp"
#include "engine/scene/life_cycle.hpp"

#include <algorithm>

void ModulesListController::ControllerInit()
{
    BaseController::ControllerInit();
    modules.clear();
}

void ModulesListController::ControllerUpdate()
{
    // Indexes and rereads the size because an update may register modules and so reallocate the
    // vector; one appended this way is updated in the same pass.
    for (std::size_t i = 0; i < modules.size(); ++i)
        if (const Ref<IModule> module = modules[i])
            Guarded("a module's update", [&] { module->ModuleUpdate(); });
}

// Goes from the last registered to the first, so a module is torn down before those registered
// ahead of it.
void ModulesListController::ControllerDestroy()
{
    BaseController::ControllerDestroy();
    // A module's teardown may take others out of the list.
    for (std::size_t i = modules.size(); i-- > 0;)
        if (const Ref<IModule> module = i < modules.size() ? modules[i] : nullptr)
            Guarded("a module's teardown", [&] { module->ModuleDestroy(); });
}

void ModulesListController::RegisterModule(Ref<IModule> module)
{
    // Drops entries whose module has gone, so they do not pile up.
    std::erase_if(modules, [](const Ref<IModule>& entry) { return !entry; });
    if (GetModule(typeid(*module)))
    {
        ChannelLogger::Log(LoggerChannels::CHANNEL_EVENTS,
                           "Trying to add module that are already presented in the modules list, module id: " +
                               module->GetModuleId());
        ChannelLogger::Assert(false);
    }
    modules.push_back(module);
}

bool ModulesListController::UnredisterModule(const IModule& module)
{
    // Matches by class, not by object, in line with the one-per-class check on registration.
    return std::erase_if(modules,
                         [&](const Ref<IModule>& entry) { return entry && typeid(*entry) == typeid(module); }) > 0;
}

Ref<IModule> ModulesListController::GetModule(const std::type_info& type) const
{
    const auto found =
        std::ranges::find_if(modules, [&](const Ref<IModule>& entry) { return entry && typeid(*entry) == type; });
    return found == modules.end() ? nullptr : *found;
}

void GlobalManager::ModuleInit()
{
    moduleInstance = this;
    modulesController.ControllerInit();
    updateableModulesController.ControllerInit();
}

void GlobalManager::ModuleDestroy()
{
    // Modules that are not updated are torn down before the updated ones.
    modulesController.ControllerDestroy();
    updateableModulesController.ControllerDestroy();
}

void GlobalManager::AddModule(Ref<IModule> module, bool updateable, bool autoInit)
{
    // Initialising comes first, so a module cannot find itself through GetModule during its
    // ModuleInit, and modules it adds there to the same list stand ahead of it.
    InitializeModule(*module, autoInit);
    RegisterModule(module, updateable);
}

void GlobalManager::InitializeModule(IModule& module, bool autoInit)
{
    if (autoInit)
        module.ModuleInit();
}

void GlobalManager::RegisterModule(Ref<IModule> module, bool updateable)
{
    if (updateable)
        AppUpdateableModule(module);
    else
        AddNonUpdateableModule(module);
}

Ref<IModule> GlobalManager::GetModule(const std::type_info& type)
{
    for (const ModulesListController* list : {&modulesController, &updateableModulesController})
        if (const Ref<IModule> module = list->GetModule(type))
            return module;
    ChannelLogger::Log(LoggerChannels::CHANNEL_ERROR, "Module not found");
    ChannelLogger::Assert(false);
    return nullptr;
}

void GlobalManager::DestroyModule(Ref<IModule> module)
{
    if (!module)
        return ChannelLogger::Log(LoggerChannels::CHANNEL_INITIALIZATION, "You are trying to destroy null module!");
    // The second list is searched only if the first had no match. Unregistering before the
    // teardown means lookups made during it no longer find the module, and a repeated request
    // stops here.
    if (!modulesController.UnredisterModule(*module) && !updateableModulesController.UnredisterModule(*module))
        return ChannelLogger::Log(LoggerChannels::CHANNEL_INITIALIZATION,
                                  "Module " + module->GetModuleId() + " modules does not exist or already destroyed!");
    module->ModuleDestroy();
    // Freeing waits because the module may still be running the code that asked for this. The id
    // is captured now; a module the registry does not own matches no entry and is left alone.
    life_cycle::AtEndOfFrame(
        [id = module.Id()] { std::erase_if(owned, [id](const auto& entry) { return entry->Id() == id; }); });
}
