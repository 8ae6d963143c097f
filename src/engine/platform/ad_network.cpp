/*
 * Acts out the life of an ad: load, show, count down, reward and hide. Initialize, Load and Show
 * do not report directly but put work into `pending`, which Update runs on its next call. Update
 * also ends the ad that is showing, and there is at most one, during which the frame stays
 * suspended.
 */
#include "engine/platform/ad_network.hpp"

#include "engine/frame.hpp"
#include "engine/platform/ad_cards.hpp"

#include <map>
#include <set>

namespace ad_network
{
namespace
{
// Counted in calls of Update; the countdown takes 60 of them as a second.
constexpr int kInterstitialFrames = 60;
constexpr int kRewardedFrames = 120;
constexpr int kNoFill = 204;
constexpr int kCannotDisplay = -4205;

struct Showing
{
    AdKind kind;
    AdCard card;
    int framesLeft;
    bool isDismissed = false;
};

AdSupply supply = AdSupply::Ready;
std::set<AdKind> loaded;
std::vector<std::function<void()>> pending;
std::optional<Showing> showing;
Ref<SceneObject> banner;
bool wantsBanner = false;

void Open(AdKind kind)
{
    // The loaded ad was already used up in Show, so after this failure the kind has to be loaded
    // again.
    if (supply != AdSupply::Ready || showing)
        return Reports(kind).displayFailed.Raise(kCannotDisplay);
    const bool isRewarded = kind == AdKind::Rewarded;
    showing = {kind, BuildAdCard(isRewarded), isRewarded ? kRewardedFrames : kInterstitialFrames};
    // The click only sets a flag, and the next Update closes the card, so the button is not
    // destroyed inside its own handler.
    if (const Ref<Button> close = showing->card.adCloseButton)
        close->onClick.Add(*close, [] { showing->isDismissed = true; });
    frame::SetSuspended(true);
    Reports(kind).displayed.Raise();
}

void Close()
{
    // There must be an ad showing. It is taken out first, and the reports come last, when the card
    // is gone and the frame runs again.
    const Showing shown = *std::exchange(showing, std::nullopt);
    shown.card.root->SetActive(false);
    Destroy(shown.card.root);
    frame::SetSuspended(false);
    // Closing the card early forfeits the reward, but `hidden` is still raised.
    if (shown.kind == AdKind::Rewarded && !shown.isDismissed)
        Reports(shown.kind).rewarded.Raise();
    Reports(shown.kind).hidden.Raise();
}
} // namespace

void Initialize(const std::string&)
{
    pending.emplace_back([] { Initialized().Raise(); });
}

Event<>& Initialized()
{
    static Event<> event;
    return event;
}

AdReports& Reports(AdKind kind)
{
    static std::map<AdKind, AdReports> reports;
    return reports[kind];
}

void Load(AdKind kind, const std::string&)
{
    pending.emplace_back([kind] {
        // The supply counts as it is when the report is made, not when Load was called.
        if (supply == AdSupply::None)
            return Reports(kind).loadFailed.Raise(kNoFill);
        loaded.insert(kind);
        Reports(kind).loaded.Raise();
    });
}

bool IsReady(AdKind kind)
{
    return supply != AdSupply::None && loaded.contains(kind);
}

void Show(AdKind kind, const std::string&)
{
    // Each load is good for one show. Without one, nothing happens and nothing is reported.
    if (loaded.erase(kind))
        pending.emplace_back([kind] { Open(kind); });
}

void CreateBanner(const std::string&)
{
    if (!banner)
        banner = BuildAdBanner();
}

void SetBannerVisible(bool visible)
{
    wantsBanner = visible;
}

void SetSupply(AdSupply newSupply)
{
    supply = newSupply;
}

void Update()
{
    // Counting down before the pending work leaves a card that opens in this call its full number
    // of frames.
    if (showing && (showing->isDismissed || --showing->framesLeft == 0))
        Close();
    // The list is emptied before it is run, so whatever a report queues waits for the next call
    // and does not disturb this loop.
    for (const auto& report : std::exchange(pending, {}))
        report();
    // Rounds up, so the card never shows 0: 120 and 61 frames give 2, while 60 and 1 give 1.
    if (showing && showing->card.countdown)
        showing->card.countdown->text = std::to_string((showing->framesLeft + 59) / 60);
    if (banner)
        banner->SetActive(wantsBanner && supply == AdSupply::Ready);
}
} // namespace ad_network
