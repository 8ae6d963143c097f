// Stands in for the analytics library of a phone. Events go to a file in the data folder and no further.
#pragma once

#include <string>

struct AnalyticsEvent
{
    std::string name;
    int level = 0;
    int stage = 0;
    std::string context, appVersion, device, deviceId, advertisingId, operatingSystem, fps, source;
};

namespace analytics_bridge
{
inline constexpr const char* kFileName = "events.jsonl";

// The token is not kept.
void Init(const std::string& token, const std::string& gameId);
void SendEvent(const AnalyticsEvent& event);

// The look-up takes a frame, and finds the id of a device that does not allow tracking.
void DetermineAdvertisingInfo();
bool IsLookingUpAdvertisingId();
std::string AdvertisingId();
} // namespace analytics_bridge
