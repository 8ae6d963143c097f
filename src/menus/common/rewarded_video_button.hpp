#pragma once

#include "engine/animation/animator.hpp"
#include "engine/ui/controls.hpp"

// A button that offers a rewarded ad. Its look follows whether one is ready, but it can be clicked either way.
class RewardedVideoButton : public Component
{
public:
    static constexpr const char* animatorHashIsLoad = "isLoad";

    // Both outlast hiding and showing. The listener normally calls ShowRewarded.
    void SetRewardedListener(std::string rewardedId, std::function<void()> listener);

    // Does nothing when no ad is ready. The reward is dropped if the button has gone by then.
    void ShowRewarded(std::function<void()> onComplete);
    void SetAnimatorsActive(bool activeState);

    Image& GetImage() const { return button->GetImage(); }

    Ref<Button> button;
    std::vector<Ref<Animator>> animators;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CheckRewardedVideoReady();

    std::function<void()> onClickListener;
    std::string rewardedAdId;
};
