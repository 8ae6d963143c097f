#pragma once

#include "menus/common/rewarded_video_button.hpp"
#include "menus/level_end/level_end_layout.hpp"

// The first screen after a finished level: claim its kobbit for an ad or for free, or just go on. The first choice
// wins.
class ClaimKobbitLayout : public LevelEndLayout
{
public:
    Ref<RewardedVideoButton> claimKobbitButton;
    Ref<Button> loseButton, playNextLevelButton, claimFreeButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Reset() override;
    void AddOffer() override;
    Tween BringIn(Button& button);

    void OnClaimButtonClick();

    void OnClaimFreeButtonClick() { Choose(*claimFreeButton, true); }

    void OnPlayNextLevelButtonClick() { Choose(*playNextLevelButton, false); }

    void OnLoseButtonClick() { Choose(*claimKobbitButton->button, false); }

    void Choose(Button& offer, bool claims);
    void KobbitClaimed();

    bool _hasChosen = false;
};
