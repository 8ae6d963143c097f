#include "app/corvanel/corvanel_debug.hpp"

#include "app/corvanel/corvanel.hpp"
#include "engine/frame.hpp"
#include "engine/scene/scenes.hpp"

#include <nlohmann/json.hpp>

namespace
{
constexpr float kSecondsBetweenReports = 5.0f;
} // namespace

void CorvanelDebug::LogCallback(console::Level type, std::string_view condition)
{
    if (type != console::Level::Exception)
        return;
    if (_lastEventTimestamp && frame::RealTime() - *_lastEventTimestamp <= kSecondsBetweenReports)
        return;
    _lastEventTimestamp = frame::RealTime();

    try
    {
        // The stack has unwound by the time an exception is logged; the line itself says where it was caught.
        const nlohmann::ordered_json report = {
            {"scene", scenes::ActiveName()}, {"exception", condition}, {"stackTrace", ""}};
        Corvanel::SendEvent("exception", report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    catch (const std::exception& error)
    {
        console::Info(error.what());
    }
}
