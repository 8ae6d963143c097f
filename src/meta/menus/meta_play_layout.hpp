#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

class LevelStageIndicator;

// The HUD over the convoy. It must start active: nothing shows it.
class MetaPlayLayout : public BaseLayout
{
public:
    void ControllerDestroy() override;
    void LayoutInit() override;
    void OnTransitionIn() override;
    void CheckNotificationIcon();
    void OnSettingsButtonClick();
    void OnShopButtonClick();
    void OnBackToGameButtonClick();

    // Any object that arrives.
    void OnMessage(const auto&) { CheckNotificationIcon(); }

    Ref<Button> _settingsButton;
    Ref<Button> shopButton;
    Ref<Button> backToGameButton;
    Ref<SceneObject> _notificationIcon;
    Ref<Text> _goToGameText;
    Ref<LevelStageIndicator> _levelStageIndicator;
};
