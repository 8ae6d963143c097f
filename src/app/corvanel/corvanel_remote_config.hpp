#pragma once

#include "app/config/remote_game_config.hpp"
#include "app/corvanel/corvanel_localization.hpp"
#include "engine/routine/routine.hpp"

#include <string>
#include <vector>

struct CorvanelGameSettings
{
    std::string facebook_id, facebook_name, ga_key, ga_secret, admob_id;
};

struct CorvanelGameInternals
{
    bool gdpr_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
};

struct CorvanelAdsConfig
{
    bool test_ads = false;
};

struct CorvanelAdsInternals
{
    std::string banner_id, interstitial_id, rewarded_id;
};

// The configuration document. Field names are JSON keys.
struct CorvanelRemoteJSONConfig
{
    RemoteGameConfig game_config;
    CorvanelGameSettings game_settings;
    CorvanelGameInternals internals;
    CorvanelAdsConfig ad_config;
    CorvanelAdsInternals ad_internals;
    std::vector<LocalizationData> localization;
    std::string version;
};

// The client of the configuration service.
class CorvanelRemoteConfig
{
public:
    // Applies the local copy, then asks the service; a good reply is applied and cached. Always sets `initialized`.
    static Routine RemoteConfigRoutine();

    // Applies the cached reply of an earlier run, or else the built-in copy, if there is one.
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& appVersion);
    static void EmbedConfig(const std::string& text, const std::string& gameId); // writes the cache

    static inline bool initialized = false;

    // From the last document applied.
    static inline CorvanelRemoteJSONConfig remoteJsonConfig;
    static inline CorvanelGameSettings gameSettings;
    static inline CorvanelGameInternals gameInternalSettings;
    static inline CorvanelAdsConfig adsConfig;
    static inline CorvanelAdsInternals adsInternalSettings;
    static inline std::string version;

private:
    static void Apply(const std::string& text); // throws, with nothing changed, if the text does not parse
    static void TakeReply(const class HttpRequest& request, const std::string& gameId);
};
