/*
 * Decides when an interstitial may appear and passes the ad calls on to AdsMediation. Three
 * file-level pauses hold the pacing state, and CanShowAds() needs them all to be over.
 * Interstitials and earned rewards restart a pause of their own, so a rewarded ad holds back
 * interstitials too, while the banner touches none.
 */
#include "app/services/ads_module.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/services/ads_mediation.hpp"
#include "engine/platform/ad_network.hpp"
#include "engine/platform/platform.hpp"

#include <optional>

namespace
{
// A stretch of wall-clock time with no interstitials.
struct Pause
{
    int seconds = 30;
    std::optional<double> startedAt;

    void Start() { startedAt = platform::WallClock(); }

    // A pause that was never started counts as over. The comparison is strict: at exactly 30
    // seconds, a 30-second pause still holds.
    bool IsOver() const { return !startedAt || platform::WallClock() - *startedAt > seconds; }
};

Pause afterAppStart;
Pause afterInterstitial;
Pause afterRewarded;
} // namespace

void AdsModule::ModuleInit()
{
    afterAppStart.seconds = Corvanel::remoteConfig.skipAdsAfterAppStart;
    afterInterstitial.seconds = Corvanel::remoteConfig.skipAdsAfterInterstitial;
    afterRewarded.seconds = Corvanel::remoteConfig.skipAdsAfterRewarded;

    // The SDK layer owns the listener, since it lasts as long as the run.
    ad_network::Reports(AdKind::Interstitial).hidden.Add(*Corvanel::instance, OnInterstitalDismissed);
}

bool AdsModule::CanShowAds()
{
    // Comes before the level check, so that this pause already runs while low levels still block
    // ads.
    if (!afterAppStart.startedAt)
        afterAppStart.Start();
    if (Modules::DataModule->levelsData.UserLevel() + 1 <= Corvanel::remoteConfig.showRateAtLevel)
        return false;
    return afterAppStart.IsOver() && afterInterstitial.IsOver() && afterRewarded.IsOver();
}

void AdsModule::ShowInterstitial(const std::string& placementId)
{
    if (!CanShowAds())
        return;
    // Counted again from the dismissal, so the time spent watching does not use up the pause.
    afterInterstitial.Start();
    AdsMediation::ShowInterstitial(placementId);
}

bool AdsModule::IsRewardedAvailable(const std::string& placementId)
{
    return AdsMediation::IsRewardedAdReady(placementId);
}

void AdsModule::ShowRewarded(const std::string& placementId, std::function<void()> onComplete)
{
    afterRewarded.Start();
    AdsMediation::ShowRewardedAd(placementId, [onComplete = std::move(onComplete)](bool isRewarded) {
        if (!isRewarded)
            return;
        // Restarted before the callback, which may itself ask for an interstitial.
        afterRewarded.Start();
        if (onComplete)
            onComplete();
    });
}

void AdsModule::ShowBanner()
{
    AdsMediation::ShowBanner();
}

void AdsModule::HideBanner()
{
    AdsMediation::HideBanner();
}

void AdsModule::OnInterstitalDismissed()
{
    afterInterstitial.Start();
}
