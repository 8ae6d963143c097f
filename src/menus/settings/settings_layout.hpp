#pragma once

#include "core/input/input1.hpp"
#include "core/layouts/base_layout.hpp"
#include "menus/settings/settings_switcher.hpp"

// The popup with the sound and vibration switches.
class SettingsLayout : public BaseLayout
{
public:
    // One flag for the popups of all scenes.
    static inline bool& IsOpen = Input1::isSettingsOpen;

    void ControllerDestroy() override;
    void LayoutInit() override;
    void OnTransitionIn() override;
    void OnTransitionOut(Response request) override;
    void OnClickCloseButton();

    Ref<Button> _closeButton;
    SettingsSwitcher _soundsSwitcher;
    SettingsSwitcher _vibroSwitcher;
};
