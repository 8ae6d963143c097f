/*
 * Finds the menu's container object, registers each layout under it by name, and then switches on
 * the main menu layout. The objects must already be in the scene when ModuleInit runs, since it
 * only looks them up.
 */
#include "menus/main_menu/main_menu_module.hpp"

#include "menus/debug/debug_layout.hpp"
#include "menus/debug/finger_overlays.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/main_menu/reset_level_layout.hpp"
#include "menus/main_menu/stage_complement_layout.hpp"
#include "menus/shared_screens.hpp"

void MainMenuModule::ModuleInit()
{
    BaseModule::ModuleInit();
    // The container and the controller both come before the first Create, which uses the two of
    // them.
    container = FindObject(Layouts::MAIN_MENU_CONTAINER);
    layoutsController = MenuModule::CreateLayoutController();
    Create(mainMenu, Layouts::MAIN_MENU_LAYOUT);
    Create(handLayout, Layouts::HAND_LAYOUT);
    Create(debugLayout, Layouts::DEBUG_LAYOUT);
    Create(metaPrizeLayout, Layouts::META_PRIZE_LAYOUT);
    Create(resetLevelLayout, Layouts::RESET_LEVEL_LAYOUT);
    Create(stageComplementLayout, Layouts::STAGE_COMPLEMENT_LAYOUT);
    Create(trailLayout, Layouts::TRAIL_LAYOUT);
    Create(settingsLayout, Layouts::SETTINGS_LAYOUT);
    Create(rateAppLayout, Layouts::RATE_APP_LAYOUT);
    Create(sendFeedbackLayout, Layouts::SEND_FEEDBACK_LAYOUT);
    DelayInit();
}

void MainMenuModule::ModuleDestroy()
{
    BaseModule::ModuleDestroy();
    layoutsController->ControllerDestroy();
}

void MainMenuModule::DelayInit()
{
    // Sent once all the layouts are registered; the others get no event from here.
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::MAIN_MENU_LAYOUT, true);
}
