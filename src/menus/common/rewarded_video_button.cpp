/*
 * Polls whether the button's ad is ready and passes the answer to its animators, while clicks go
 * to the listener. The polling and the click binding start in OnEnable and end in OnDisable; the
 * id and the listener stay.
 */
#include "menus/common/rewarded_video_button.hpp"

#include "app/services/ads_module.hpp"

namespace
{
constexpr float kCheckInterval = 0.5f;
}

void RewardedVideoButton::SetRewardedListener(std::string rewardedId, std::function<void()> listener)
{
    rewardedAdId = std::move(rewardedId);
    onClickListener = std::move(listener);
}

void RewardedVideoButton::ShowRewarded(std::function<void()> onComplete)
{
    if (!AdsModule::IsRewardedAvailable(rewardedAdId))
        return;
    // The ad can outlast the button, so the callback holds a Ref and checks it before it calls
    // onComplete.
    AdsModule::ShowRewarded(rewardedAdId, [self = Ref(this), onComplete] {
        if (self && onComplete)
            onComplete();
    });
}

void RewardedVideoButton::SetAnimatorsActive(bool activeState)
{
    for (const Ref<Animator>& animator : animators)
        animator->SetEnabled(activeState);
}

void RewardedVideoButton::OnEnable()
{
    button->onClick.Add(*this, [this] {
        if (const auto listener = onClickListener) // a copy, since it may set another
            listener();
    });
    StartRoutine(CheckRewardedVideoReady());
}

void RewardedVideoButton::OnDisable()
{
    if (button)
        button->onClick.Clear();
    StopAllRoutines();
}

Routine RewardedVideoButton::CheckRewardedVideoReady()
{
    while (true)
    {
        const bool isLoad = !rewardedAdId.empty() && AdsModule::IsRewardedAvailable(rewardedAdId);
        // Writes only on a change, so a poll with the same answer leaves the animators alone.
        for (const Ref<Animator>& animator : animators)
            if (animator && animator->GetBool(animatorHashIsLoad) != isLoad)
                animator->SetBool(animatorHashIsLoad, isLoad);
        co_await WaitSeconds(kCheckInterval);
    }
}
