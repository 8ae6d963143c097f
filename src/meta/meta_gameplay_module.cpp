/*
 * Brings the meta scene up, menus before convoy, and takes it down in the reverse order, convoy
 * before menus.
 */
#include "meta/meta_gameplay_module.hpp"

#include "core/global_manager.hpp"
#include "meta/convoy/movement_controller.hpp"
#include "meta/menus/meta_menu_module.hpp"

namespace
{
constexpr int kCarSlots = 30;
}

void MetaGameplayModule::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    // The menus come first, so that they hear the convoy's first messages.
    metaMenuModule = GlobalManager::CreateModule<MetaMenuModule>(false, true);
    movementController->ControllerInit();
    movementController->MoveCharacters(kCarSlots);
}

void MetaGameplayModule::ModuleDestroy()
{
    BaseMonoModule::ModuleDestroy();
    // The controller may already be gone at this point, whereas ModuleInit needs it to be set.
    if (movementController)
        movementController->ControllerDestroy();
    GlobalManager::DestroyModule(metaMenuModule);
}
