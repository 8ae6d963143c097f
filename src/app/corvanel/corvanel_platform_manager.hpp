/*
 * Hands calls on to analytics_bridge and adds the user source to each event.
 */
#pragma once

#include "app/corvanel/corvanel.hpp"
#include "engine/platform/analytics_bridge.hpp"

// The SDK layer's way to the platform's analytics library.
class CorvanelPlatformManager
{
public:
    static void Init(const std::string& token, const std::string& gameId) { analytics_bridge::Init(token, gameId); }

    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                          const std::string& appVersion, const std::string& device, const std::string& deviceId,
                          const std::string& idfa, const std::string& deviceOS, const std::string& fps)
    {
        // The values are matched by position and most are strings, so two swapped ones would still
        // compile. The source is read here, at the moment of sending, and not passed in by the
        // caller.
        analytics_bridge::SendEvent(
            {eventName, level, stage, context, appVersion, device, deviceId, idfa, deviceOS, fps, Corvanel::source});
    }
};
