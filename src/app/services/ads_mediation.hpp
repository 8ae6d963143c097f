#pragma once

#include "engine/scene/component.hpp"

#include <functional>
#include <string>

// Wraps the ad network: keeps one ad of each kind loaded, and sends the ad events. The first one to start lasts for the
// run, and later ones remove their own objects. Game code goes through AdsModule.
class AdsMediation final : public Component
{
public:
    struct AdUnitID
    {
        std::string placement;
        std::string android;

        const std::string& GetAdUnit() const { return android; }
    };

    AdsMediation();

    static void ShowInterstitial(const std::string& placementId);

    // The callback gets true with the reward and false if the ad cannot be displayed. It is not called when no ad is
    // loaded, nor when the player closes the ad early.
    static void ShowRewardedAd(const std::string& placementId, std::function<void(bool)> onCloseCallback);
    static bool IsRewardedAdReady(const std::string& placementId);
    static void ShowBanner();
    static void HideBanner();

    // One unit serves every placement. Null before the start.
    static const AdUnitID* GetInterstitialUnit(const std::string& placement);
    static const AdUnitID* GetRewardedUnit(const std::string& placement);

    void LoadInterstitial();
    void LoadRewardedAd();

    static inline Ref<AdsMediation> inst;

    AdUnitID InterstitialAdUnitId;
    AdUnitID RewardedAdUnitId;
    AdUnitID BannerAdUnitId;

private:
    void OnStart() override;
    void SetUpInterstitials();
    void SetUpRewardedAds();
    void FinishRewarded(bool isRewarded);

    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    std::string _interstitialShownPlacement;
    std::string _rewardedShownPlacement;
    std::function<void(bool)> _onRewardedCloseCallback;
};
