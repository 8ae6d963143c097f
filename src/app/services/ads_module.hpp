#pragma once

#include "app/services/tamble_app.hpp"

#include <functional>
#include <string>

// The game's way to ads. Interstitials are paced; rewarded ads and the banner are not.
class AdsModule
{
public:
    // Takes the pauses from the configuration in force.
    static void ModuleInit();

    // The first call of a run starts the initial pause.
    static bool CanShowAds();
    static void ShowInterstitial(const std::string& placementId);

    static bool IsRewardedAvailable(const std::string& placementId);

    // `onComplete` runs in a later frame, and only if the reward is earned: let it hold Refs, not `this`.
    static void ShowRewarded(const std::string& placementId, std::function<void()> onComplete);

    static void ShowBanner();
    static void HideBanner();

    static void OnInterstitalDismissed();
};
