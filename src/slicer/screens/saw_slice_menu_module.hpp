#pragma once

#include "core/layouts/layout_controller.hpp"

// Registers the runner's screens by name, and opens the start screen.
class SawSliceMenuModule : public BaseMonoModule
{
public:
    void ModuleInit() override;
    void ModuleDestroy() override;

    Ref<BaseLayout> sliceProgressLayout, sliceStartLayout, sliceCompleteLayout, sliceFailedLayout, sliceDebugMenuLayout;
    Ref<BaseLayout> rateAppLayout, levelProgressLayout, metaPrizeLayout, settingsLayout;

private:
    std::unique_ptr<MenuLayoutController> layoutsController;
};

// The canvas with every screen of the runner.
SawSliceMenuModule& BuildRunnerScreens();
