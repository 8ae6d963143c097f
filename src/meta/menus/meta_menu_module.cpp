/*
 * Creates the layouts of the meta menu at start-up and shuts them down through one shared
 * controller. ModuleInit looks up the container, then asks the controller for each layout under
 * its own name and keeps the results in members.
 */
#include "meta/menus/meta_menu_module.hpp"

#include "menus/debug/debug_layout.hpp"
#include "menus/settings/settings_layout.hpp"
#include "meta/menus/meta_play_layout.hpp"
#include "meta/menus/popups.hpp"
#include "meta/menus/tap_to_play_layout.hpp"
#include "meta/shop/shop_layout.hpp"

void MetaMenuModule::ModuleInit()
{
    using namespace Layouts;
    BaseModule::ModuleInit();
    // Has to come before the layouts, as each of them is created with this container.
    container = FindObject(kContainerName);
    layoutsController = MenuModule::CreateLayoutController();
    MenuLayoutController& layouts = *layoutsController;
    debugLayout = layouts.CreateLayout<DebugLayout>(*container, DEBUG_LAYOUT);
    metaPlayLayout = layouts.CreateLayout<MetaPlayLayout>(*container, META_PLAY_LAYOUT);
    shopLayout = layouts.CreateLayout<ShopLayout>(*container, SHOP_LAYOUT);
    tapToPlayLayout = layouts.CreateLayout<TapToPlayLayout>(*container, META_TAP_TO_PLAY);
    settingsLayout = layouts.CreateLayout<SettingsLayout>(*container, SETTINGS_LAYOUT);
    roadIsBlockedLayout = layouts.CreateLayout<RoadIsBlockedLayout>(*container, ROAD_IS_BLOCKED_LAYOUT);
    youDontHaveACarLayout = layouts.CreateLayout<YouDontHaveACarLayout>(*container, YOU_DONT_HAVE_A_CAR_LAYOUT);
}

void MetaMenuModule::ModuleDestroy()
{
    BaseModule::ModuleDestroy();
    // The controller is set in ModuleInit, so it is tested in case that has not run.
    if (layoutsController)
        layoutsController->ControllerDestroy();
}
