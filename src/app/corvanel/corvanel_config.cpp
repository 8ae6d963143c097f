/*
 * Looks the service's settings up afresh at each call and keeps no copy. A game id with anything
 * but digits in it is reported by init, and GameId then gives the default in its place.
 */
#include "app/corvanel/corvanel_config.hpp"

#include "app/corvanel/corvanel.hpp"
#include "engine/console.hpp"
#include "engine/platform/platform.hpp"

namespace
{
constexpr const char* kGameIdSetting = "KOBBITS_GAME_ID";
constexpr const char* kDefaultGameId = "1";

// The id becomes part of a file name and of an address.
bool IsGameId(const std::string& text)
{
    return text.find_first_not_of("0123456789") == std::string::npos;
}
} // namespace

void CorvanelConfig::init()
{
    if (!IsGameId(platform::Setting(kGameIdSetting)))
        console::Error("KOBBITS_GAME_ID is ignored: it is not a number");
    Corvanel::Init();
}

std::string CorvanelConfig::GameId()
{
    const std::string id = platform::Setting(kGameIdSetting, kDefaultGameId);
    return IsGameId(id) ? id : kDefaultGameId;
}

std::string CorvanelConfig::AppToken()
{
    return platform::Setting("KOBBITS_APP_TOKEN");
}

std::string CorvanelConfig::ServiceUrl()
{
    const std::string url = platform::Setting("KOBBITS_CONFIG_URL");
    // For an address that is empty or all slashes, find_last_not_of gives npos; npos + 1 wraps to
    // 0, so the result is empty.
    return url.substr(0, url.find_last_not_of('/') + 1);
}
