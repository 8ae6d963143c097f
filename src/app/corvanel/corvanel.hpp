#pragma once

#include "app/config/remote_game_config.hpp"
#include "app/corvanel/corvanel_languages.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct CorvanelSavedSettings
{
    std::string deviceId;
    std::string source; // of the install
    int level = 0;      // of the last level start
    int stage = 0;      // of the last stage start
};

// The SDK layer: the device's identity, the live configuration and the analytics events.
class Corvanel final : public Component
{
public:
    static constexpr const char* kSettingsFileName = "CorvanelSettings.json";

    // `initialized` follows some frames later, once the configuration service has answered or failed to.
    static void Init();
    static void LoadSettings();
    static void SaveSettings();

    static void SendEvent(const std::string& eventName, const std::string& context); // at the saved level and stage
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    static void LevelStart(int level);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SetUserSource(const std::string& userSource);
    static void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                   const std::string& conversionData);

    static std::string GetLocalizedText(const std::string& key, const LocalizedValues& values = {});
    static void OverrideLanugage(CorvanelLanguages language);

    // It may be replaced at any frame: read it when a value is needed, and keep no reference into it.
    static inline RemoteGameConfig remoteConfig;

    static inline Ref<Corvanel> instance;
    static inline bool initialized = false;
    static inline CorvanelSavedSettings corvanelSavedSettings;
    static inline std::string appVersion, device, deviceId, deviceIDFA, deviceOS, source;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocusChanged(bool hasFocus);

    Routine Initialize();
    static Routine DetermineAdvertisingId();
    static Routine PingFrameRate();
    static void StartSession();

    static inline bool _level_started = false;

    std::int64_t _timePause = 0; // when focus was last lost, in seconds since 1970
    int _logObserver = 0;
};
