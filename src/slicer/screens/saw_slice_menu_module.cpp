/*
 * Creates the layout controller, binds the runner's nine screens to their names and opens the
 * first one. From then on screens are switched by events that carry these names.
 * BuildRunnerScreens has to fill the Ref fields beforehand, as each is dereferenced here.
 */
#include "slicer/screens/saw_slice_menu_module.hpp"

void SawSliceMenuModule::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    layoutsController = MenuModule::CreateLayoutController();
    layoutsController->RegisterLayout(*sliceProgressLayout, Layouts::SLICE_PROGRESS_LAYOUT);
    layoutsController->RegisterLayout(*sliceStartLayout, Layouts::SLICE_START_LAYOUT);
    layoutsController->RegisterLayout(*sliceCompleteLayout, Layouts::SLICE_COMPLETE_LAYOUT);
    layoutsController->RegisterLayout(*sliceFailedLayout, Layouts::SLICE_FAILED_LAYOUT);
    layoutsController->RegisterLayout(*sliceDebugMenuLayout, Layouts::SLICE_DEBUG_MENU_LAYOUT);
    layoutsController->RegisterLayout(*rateAppLayout, Layouts::RATE_APP_LAYOUT);
    layoutsController->RegisterHookedLayout(*levelProgressLayout, Layouts::LEVEL_PROGRESS_LAYOUT);
    layoutsController->RegisterLayout(*metaPrizeLayout, Layouts::META_PRIZE_LAYOUT);
    layoutsController->RegisterLayout(*settingsLayout, Layouts::SETTINGS_LAYOUT);
    // Comes last, because the name must be registered before an event can find its screen.
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SLICE_START_LAYOUT, true);
}

void SawSliceMenuModule::ModuleDestroy()
{
    BaseMonoModule::ModuleDestroy();
    // ModuleInit creates this controller, so it must have run before.
    layoutsController->ControllerDestroy();
}
