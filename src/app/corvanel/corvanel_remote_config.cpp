/*
 * Brings the configuration document into the static settings, first from local text and then from
 * the service. RemoteConfigRoutine drives it: LoadLocalGameConfig applies the cached or built-in
 * text, and TakeReply applies and caches what the service answers. Both go through Apply, which
 * parses the text and spreads its parts over CorvanelRemoteConfig, Corvanel::remoteConfig and
 * CorvanelLocalization. Failures on the way are logged by Attempt and leave the settings of the
 * last document that parsed.
 */
#include "app/corvanel/corvanel_remote_config.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/corvanel/corvanel_config.hpp"
#include "app/record_reader.hpp"
#include "engine/built_in.hpp"
#include "engine/math/rng.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/http_request.hpp"
#include "engine/platform/platform.hpp"

#include <fmt/core.h>
#include <random>

namespace
{
constexpr float kTimeoutSeconds = 5.0f;
constexpr int kHttpOk = 200;
constexpr std::size_t kMaxTexts = 10000;

// Game id and version are both in the name, so a new version of the app does not pick up the cache
// of the old one. Id 1 and version 2.0 give GameConfig_1_2.0.
std::string CacheName(std::string_view gameId, std::string_view appVersion)
{
    return fmt::format("GameConfig_{}_{}", gameId, appVersion);
}

// The device ids are percent-encoded because a character such as & in them would otherwise end the
// parameter early.
std::string RequestAddress(const std::string& gameId, const std::string& appVersion)
{
    // Not the game's generator: a seeded run plays the same with a service as without.
    const int requestId = Rng(std::random_device()()).Int(100'000'000, 900'000'000);
    return fmt::format("{}/mobile/configs/{}/{}?request_id={}&device_idfa={}&device_id={}",
                       CorvanelConfig::ServiceUrl(), gameId, appVersion, requestId,
                       HttpRequest::PercentEncode(Corvanel::deviceIDFA),
                       HttpRequest::PercentEncode(Corvanel::deviceId));
}

// Logs a std::exception and returns normally, so the caller goes on with its next step. What the
// action had done before the throw stays done.
template <class Action>
void Attempt(std::string_view errorPrefix, Action action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        console::Error(fmt::format("{}{}", errorPrefix, error.what()));
    }
}
} // namespace

static void ReadFields(const RecordReader& read, CorvanelGameSettings& settings)
{
    read("facebook_id", settings.facebook_id);
    read("facebook_name", settings.facebook_name);
    read("ga_key", settings.ga_key);
    read("ga_secret", settings.ga_secret);
    read("admob_id", settings.admob_id);
}

static void ReadFields(const RecordReader& read, CorvanelGameInternals& internals)
{
    read("gdpr_enabled", internals.gdpr_enabled);
    read("banner_enabled", internals.banner_enabled);
    read("interstitial_enabled", internals.interstitial_enabled);
    read("rewarded_enabled", internals.rewarded_enabled);
}

static void ReadFields(const RecordReader& read, CorvanelAdsConfig& ads)
{
    read("test_ads", ads.test_ads);
}

static void ReadFields(const RecordReader& read, CorvanelAdsInternals& ads)
{
    read("banner_id", ads.banner_id);
    read("interstitial_id", ads.interstitial_id);
    read("rewarded_id", ads.rewarded_id);
}

static void ReadFields(const RecordReader& read, CorvanelRemoteJSONConfig& document)
{
    read("game_config", document.game_config);
    read("game_settings", document.game_settings);
    read("internals", document.internals);
    read("ad_config", document.ad_config);
    read("ad_internals", document.ad_internals);
    // The only list in the document; kMaxTexts is handed over as its limit.
    read.List("localization", document.localization, kMaxTexts);
    read("version", document.version);
}

Routine CorvanelRemoteConfig::RemoteConfigRoutine()
{
    const std::string gameId = CorvanelConfig::GameId();
    const std::string appVersion(built_in::Version());
    // Done before the request, so that settings are in place while the routine waits for the
    // reply, and remain if none comes.
    LoadLocalGameConfig(gameId, appVersion);

    if (!CorvanelConfig::ServiceUrl().empty())
    {
        const std::vector<std::string> headers(1, "Authorization: Bearer " + CorvanelConfig::AppToken());
        HttpRequest request(RequestAddress(gameId, appVersion), headers, kTimeoutSeconds);
        co_await request.Done();
        TakeReply(request, gameId);
    }
    // Reached with or without a service and after a failed request as well, so code waiting for
    // the flag is not held up by a bad connection.
    initialized = true;
}

// A transport error is logged, a status other than 200 is passed over in silence, and in both
// cases the local settings stay in force.
void CorvanelRemoteConfig::TakeReply(const HttpRequest& request, const std::string& gameId)
{
    if (!request.Error().empty())
        console::Info("Error: " + request.Error());
    else if (request.Status() == kHttpOk)
        Attempt("The configuration reply is ignored: ", [&] {
            // Has to come before the caching: it throws on a text that does not parse, and the
            // cache then keeps its earlier content.
            Apply(request.Body());
            EmbedConfig(request.Body(), gameId);
        });
}

// The built-in copy is chosen only when the cached text is empty, which covers a missing file, an
// empty one and a read that threw.
void CorvanelRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& appVersion)
{
    std::string text;
    Attempt("LoadLocalGameConfig exception: ", [&] { text = files::Read(CacheName(gameId, appVersion)).value_or(""); });
    if (text.empty())
        text = platform::BuiltInConfig().value_or("");
    if (!text.empty())
        Attempt("LoadLocalGameConfig Resources exception: ", [&] { Apply(text); });
}

// Catches its own failures, so a full disk, say, is reported as a caching problem and the reply
// already applied stays in force. The version is the one that RemoteConfigRoutine passes to
// LoadLocalGameConfig, so the next run finds the file.
void CorvanelRemoteConfig::EmbedConfig(const std::string& text, const std::string& gameId)
{
    Attempt("The configuration could not be cached: ",
            [&] { files::Write(CacheName(gameId, built_in::Version()), text); });
}

void CorvanelRemoteConfig::Apply(const std::string& text)
{
    // The one step that rejects a malformed text, so it stands first: nothing below has been
    // touched if it throws.
    remoteJsonConfig = RecordReader::Parse<CorvanelRemoteJSONConfig>(text);
    Corvanel::remoteConfig = remoteJsonConfig.game_config;
    // Adds to the texts already held: a code found in the local document but not in the reply
    // keeps its local text.
    CorvanelLocalization::Setup(remoteJsonConfig.localization);
    gameSettings = remoteJsonConfig.game_settings;
    gameInternalSettings = remoteJsonConfig.internals;
    adsConfig = remoteJsonConfig.ad_config;
    adsInternalSettings = remoteJsonConfig.ad_internals;
    version = remoteJsonConfig.version;
}
