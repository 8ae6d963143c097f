/*
 * Appends each event to a local file as one line of JSON, and answers the look-up of the
 * advertising id with a fixed value. Trouble with the file never reaches the caller.
 */
#include "engine/platform/analytics_bridge.hpp"

#include "engine/console.hpp"
#include "engine/frame.hpp"
#include "engine/platform/files.hpp"

#include <nlohmann/json.hpp>

namespace analytics_bridge
{
namespace
{
constexpr std::uintmax_t kLargestFile = 1'000'000;

std::int64_t lookUpFrame = -1;
bool hasReportedFailure = false;
} // namespace

void Init(const std::string&, const std::string&) {}

void SendEvent(const AnalyticsEvent& e)
{
    // The values carry no names, so their order is the format. Text that is not valid UTF-8 has
    // its bad bytes replaced below, where `dump` would otherwise throw.
    const auto values = nlohmann::json::array({e.name, e.level, e.stage, e.context, e.appVersion, e.device, e.deviceId,
                                               e.advertisingId, e.operatingSystem, e.fps, e.source});
    try
    {
        files::AppendLine(kFileName, values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                          kLargestFile);
    }
    catch (const std::exception& failure)
    {
        // Only the first failure is reported, or every event could add a warning.
        if (!std::exchange(hasReportedFailure, true))
            console::Warning(std::string("Events cannot be written: ") + failure.what());
    }
}

void DetermineAdvertisingInfo()
{
    lookUpFrame = frame::Count();
}

bool IsLookingUpAdvertisingId()
{
    // True for the rest of the frame that asked, and false from the next one on.
    return lookUpFrame == frame::Count();
}

std::string AdvertisingId()
{
    return "00000000-0000-0000-0000-000000000000";
}
} // namespace analytics_bridge
