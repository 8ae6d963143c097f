#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

// Always up in the gameplay scene: the button that opens and closes the developers' panel.
class MainMenuLayout : public BaseLayout
{
public:
    void LayoutInit() override;
    void ControllerDestroy() override;

    Ref<Button> debugButton;

private:
    void OpenDebugPanel();

    bool debugEnabled = false;
};
