#pragma once

#include "menus/common/rewarded_video_button.hpp"
#include "menus/level_end/level_end_layout.hpp"

// Offers a level's bonus stage, free or for an ad. Skipping it goes straight to the box, without the claim screen.
class BonusStageLayout : public LevelEndLayout
{
public:
    // Closes the offer. The layout stays on until another one is switched on.
    void HideAnimation();

    Ref<RewardedVideoButton> _bottomButton;
    Ref<Button> _freeBonusStageButton, _skipButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Reset() override;
    void StartAnimation() override;
    void AddOffer() override;

    std::string CenterLine(int) const override { return "Play bonus stage?"; }

    void OnBonusStageButtonClick();
    void OnFreeBonusStageButtonClick();
    void OnLoseButtonClick();
};
