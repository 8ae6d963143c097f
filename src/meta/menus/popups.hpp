#pragma once

#include "core/layouts/base_layout.hpp"
#include "menus/common/rewarded_video_button.hpp"

// The convoy stands at a block that nothing can lift: back to the levels, or ride again.
class RoadIsBlockedLayout : public BaseLayout
{
public:
    void ControllerDestroy() override;
    void LayoutInit() override;
    void OnClickClose();
    void OnClickPlay();
    void OnClickRestart();
    void OnClickRestartRewarded();

    Ref<Button> _closeButton;
    Ref<Button> _playButton;
    Ref<RewardedVideoButton> _restartButton;
    Ref<Button> _restartButtonNR; // without an ad
};

// A rider has no truck: offers one of those that were refused.
class YouDontHaveACarLayout : public BaseLayout
{
public:
    void ControllerDestroy() override;
    void LayoutInit() override;
    void OnClickClose();
    void OnClickGetCar();

    Ref<Button> _closeButton;
    Ref<RewardedVideoButton> _getCarButton;

private:
    void GrantTruck();
};
