/*
 * Drives the ad network through its reports. OnStart registers for the end of the initialization,
 * which sets up both full-screen kinds and creates the banner. Each setup registers its handlers
 * and then asks for the first ad; from there a dismissal or a failed display loads the next one,
 * and a failed load tries again after a growing delay. The static calls reach the one live
 * instance through inst, and leave their placement there for the event sent at dismissal.
 */
#include "app/services/ads_mediation.hpp"

#include "app/corvanel/corvanel.hpp"
#include "engine/platform/ad_network.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace
{
constexpr int kMaxRetryDoublings = 6;

// 2, 4, 8 ... 64 seconds.
float RetryDelay(int attempt)
{
    // The callers raise the attempt before passing it, so the first retry waits 1 << 1 = 2
    // seconds. The cap also keeps the shift within an int during a long time offline.
    return static_cast<float>(1 << std::min(attempt, kMaxRetryDoublings));
}
} // namespace

AdsMediation::AdsMediation()
    : InterstitialAdUnitId{"DefaultInterstitial", platform::Setting("KOBBITS_AD_UNIT_INTERSTITIAL")},
      RewardedAdUnitId{"DefaultRewarded", platform::Setting("KOBBITS_AD_UNIT_REWARDED")},
      BannerAdUnitId{"DefaultBanner", platform::Setting("KOBBITS_AD_UNIT_BANNER")}
{}

void AdsMediation::OnStart()
{
    // A later instance leaves before it registers anything, so no report is handled twice.
    if (inst)
    {
        Destroy(Object());
        return;
    }

    // Added before Initialize, so the report is caught even if it comes during that call.
    ad_network::Initialized().Add(*this, [this] {
        SetUpInterstitials();
        SetUpRewardedAds();
        ad_network::CreateBanner(BannerAdUnitId.GetAdUnit());
    });
    ad_network::Initialize(platform::Setting("KOBBITS_AD_SDK_KEY"));
    inst = this;
    Object().MakePersistent();
}

void AdsMediation::SetUpInterstitials()
{
    AdReports& reports = ad_network::Reports(AdKind::Interstitial);
    // A success resets the delay, so the next failure starts again from 2 seconds.
    reports.loaded.Add(*this, [this] { _interstitialRetryAttempt = 0; });
    reports.loadFailed.Add(*this, [this](int code) {
        console::Info(fmt::format("Interstitial failed to load with error code: {}", code));
        CallLater("LoadInterstitial", RetryDelay(++_interstitialRetryAttempt), [this] { LoadInterstitial(); });
    });
    // Loads again at once, because the growing delay is for failed loads alone.
    reports.displayFailed.Add(*this, [this](int code) {
        console::Info(fmt::format("Interstitial failed to display with error code: {}", code));
        LoadInterstitial();
    });
    reports.hidden.Add(*this, [this] {
        console::Info("Interstitial dismissed");
        Corvanel::SendEvent("int_shown", _interstitialShownPlacement);
        LoadInterstitial();
    });
    LoadInterstitial();
}

void AdsMediation::SetUpRewardedAds()
{
    AdReports& reports = ad_network::Reports(AdKind::Rewarded);
    reports.loaded.Add(*this, [this] { _rewardedRetryAttempt = 0; });
    reports.loadFailed.Add(*this, [this](int) {
        CallLater("LoadRewardedAd", RetryDelay(++_rewardedRetryAttempt), [this] { LoadRewardedAd(); });
    });
    reports.displayFailed.Add(*this, [this](int) {
        LoadRewardedAd();
        FinishRewarded(false);
    });
    // The reward is paid on this report, and the hidden one leaves the callback alone, so their
    // order does not matter.
    reports.rewarded.Add(*this, [this] {
        console::Info("Rewarded ad received reward");
        FinishRewarded(true);
    });
    reports.hidden.Add(*this, [this] {
        Corvanel::SendEvent("rew_shown", _rewardedShownPlacement);
        LoadRewardedAd();
    });
    LoadRewardedAd();
}

void AdsMediation::FinishRewarded(bool isRewarded)
{
    // The member is emptied before the call, so a callback runs at most once, and one that shows
    // another ad does not lose the new callback.
    if (const auto callback = std::exchange(_onRewardedCloseCallback, nullptr))
        callback(isRewarded);
}

void AdsMediation::LoadInterstitial()
{
    ad_network::Load(AdKind::Interstitial, InterstitialAdUnitId.GetAdUnit());
}

void AdsMediation::LoadRewardedAd()
{
    ad_network::Load(AdKind::Rewarded, RewardedAdUnitId.GetAdUnit());
}

void AdsMediation::ShowInterstitial(const std::string& placementId)
{
    if (!inst || !ad_network::IsReady(AdKind::Interstitial))
        return;
    ad_network::Show(AdKind::Interstitial, placementId);
    Corvanel::SendEvent("int_start", placementId);
    inst->_interstitialShownPlacement = placementId;
}

void AdsMediation::ShowRewardedAd(const std::string& placementId, std::function<void(bool)> onCloseCallback)
{
    // Without an instance the caller gets its false at once, while an ad that is not ready ends
    // the call with no answer.
    if (!inst)
        return onCloseCallback(false);
    if (!IsRewardedAdReady(placementId))
        return;
    // Stored before Show, so that a report arriving during that call finds it.
    inst->_onRewardedCloseCallback = std::move(onCloseCallback);
    ad_network::Show(AdKind::Rewarded, placementId);
    Corvanel::SendEvent("rew_start", placementId);
    inst->_rewardedShownPlacement = placementId;
}

bool AdsMediation::IsRewardedAdReady(const std::string&)
{
    return inst && ad_network::IsReady(AdKind::Rewarded);
}

void AdsMediation::ShowBanner()
{
    // A call before the start is dropped, not remembered, so it has to be made again later.
    if (inst)
        ad_network::SetBannerVisible(true);
}

void AdsMediation::HideBanner()
{
    if (inst)
        ad_network::SetBannerVisible(false);
}

const AdsMediation::AdUnitID* AdsMediation::GetInterstitialUnit(const std::string&)
{
    // The pointer leads into the instance, so it is good only as long as that lives.
    return inst ? &inst->InterstitialAdUnitId : nullptr;
}

const AdsMediation::AdUnitID* AdsMediation::GetRewardedUnit(const std::string&)
{
    return inst ? &inst->RewardedAdUnitId : nullptr;
}
