// Stands in for an ad-mediation library: it shows plain cards, and the game stands still under them.
// Every report comes at the start of a later frame.
#pragma once

#include "engine/event.hpp"

#include <string>

enum class AdKind
{
    Interstitial,
    Rewarded,
};

enum class AdSupply
{
    Ready,
    None,   // loads fail
    Broken, // ads load, and then fail to show
};

struct AdReports
{
    Event<> loaded;
    Event<int> loadFailed; // with an error code
    Event<> displayed;
    Event<int> displayFailed;
    Event<> rewarded; // before `hidden`
    Event<> hidden;
};

namespace ad_network
{
void Initialize(const std::string& sdkKey);
Event<>& Initialized();

AdReports& Reports(AdKind kind);
void Load(AdKind kind, const std::string& unitId);
bool IsReady(AdKind kind);
void Show(AdKind kind, const std::string& placement);

// A slim strip at the bottom centre, hidden until it is shown.
void CreateBanner(const std::string& unitId);
void SetBannerVisible(bool visible);

// For the driver and the frame loop.
void SetSupply(AdSupply supply);
void Update();
} // namespace ad_network
