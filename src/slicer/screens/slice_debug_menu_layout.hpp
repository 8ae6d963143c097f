#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

// The developers' tuning panel. Its button is switched off at the start, so in normal play it stays closed.
// Each slider's handler returns the caption to show beside it.
class SliceDebugMenuLayout : public BaseLayout
{
public:
    void LayoutInit() override;
    void ControllerDestroy() override;

    void OnClickOpenClosePanel(); // the game crawls while it is open
    void OnClickLoadLevelButton() const;

    std::string OnSwitchLevelNum(float value);
    std::string OnSwitchCameraMode(float value);
    std::string OnSwitchColorScheme(float value);
    std::string OnChangeSawMode(float value);
    std::string OnChangeFixedTimeStep(float value); // takes effect when the panel closes
    std::string OnChangeScaleDownDelay(float value);
    std::string OnChangeScaleUpStep(float value);
    std::string OnChangeScaleDownSpeed(float value);

    Ref<Button> _openCloseButton;
    Ref<SceneObject> _debugPanel;

private:
    int _debugUserLevel = 0;
    float _fixedDeltaTime = 0.02f;
};
