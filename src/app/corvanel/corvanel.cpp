#include "app/corvanel/corvanel.hpp"

#include "app/corvanel/corvanel_config.hpp"
#include "app/corvanel/corvanel_debug.hpp"
#include "app/corvanel/corvanel_localization.hpp"
#include "app/corvanel/corvanel_platform_manager.hpp"
#include "app/corvanel/corvanel_remote_config.hpp"
#include "app/record_reader.hpp"
#include "engine/built_in.hpp"
#include "engine/platform/analytics_bridge.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_object.hpp"

#include <nlohmann/json.hpp>

namespace
{
constexpr float kConfigPollSeconds = 0.1f;
constexpr int kSecondsAwayForNewSession = 120;
} // namespace

static void ReadFields(const RecordReader& read, CorvanelSavedSettings& settings)
{
    read("deviceId", settings.deviceId);
    read("source", settings.source);
    read("level", settings.level);
    read("stage", settings.stage);
}

void Corvanel::Init()
{
    SceneObject& object = SceneObject::Create("[Corvanel]");
    object.MakePersistent();
    instance = &object.Add<Corvanel>();

    corvanelSavedSettings = {};
    LoadSettings();
    if (corvanelSavedSettings.deviceId.empty())
    {
        corvanelSavedSettings.deviceId = platform::NewDeviceId();
        SaveSettings();
    }

    appVersion = built_in::Version();
    device = platform::DeviceModel();
    deviceId = corvanelSavedSettings.deviceId;
    source = corvanelSavedSettings.source;
    deviceOS = platform::OperatingSystem();
    instance->StartRoutine(instance->Initialize());
}

void Corvanel::LoadSettings()
{
    try
    {
        if (const auto text = files::Read(kSettingsFileName))
            corvanelSavedSettings = RecordReader::Parse<CorvanelSavedSettings>(*text);
    }
    catch (const std::runtime_error&)
    {
        console::Error("Corvanel save file was invalid!");
    }
}

void Corvanel::SaveSettings()
{
    const CorvanelSavedSettings& settings = corvanelSavedSettings;
    const nlohmann::ordered_json json = {{"deviceId", settings.deviceId},
                                         {"source", settings.source},
                                         {"level", settings.level},
                                         {"stage", settings.stage}};
    try
    {
        files::Write(kSettingsFileName, json.dump());
    }
    catch (const std::exception& error)
    {
        // Every level saves, and a full disk needs telling only once.
        static std::string lastError;
        if (std::exchange(lastError, error.what()) != error.what())
            console::Error("Setting save exception: " + lastError);
    }
}

std::string Corvanel::GetLocalizedText(const std::string& key, const LocalizedValues& values)
{
    return CorvanelLocalization::GetLocalizedText(key, values);
}

void Corvanel::OverrideLanugage(CorvanelLanguages language)
{
    CorvanelLocalization::OverrideLanugage(language);
}

void Corvanel::OnEnable()
{
    _logObserver = console::AddObserver(CorvanelDebug::LogCallback);
    platform::FocusChanged().Add(*this, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void Corvanel::OnDisable()
{
    console::RemoveObserver(_logObserver);
    platform::FocusChanged().Remove(*this);
}

void Corvanel::OnFocusChanged(bool hasFocus)
{
    const auto now = static_cast<std::int64_t>(platform::WallClock());
    if (!hasFocus)
        _timePause = now;
    else if (_timePause > 0 && now - _timePause >= kSecondsAwayForNewSession)
        StartSession();
}

Routine Corvanel::Initialize()
{
    co_await DetermineAdvertisingId();

    StartRoutine(CorvanelRemoteConfig::RemoteConfigRoutine());
    while (!CorvanelRemoteConfig::initialized)
        co_await WaitSeconds(kConfigPollSeconds);
    if (!CorvanelRemoteConfig::version.empty())
        appVersion = CorvanelRemoteConfig::version;

    StartSession();
    StartRoutine(PingFrameRate());
    initialized = true;
}

Routine Corvanel::DetermineAdvertisingId()
{
    analytics_bridge::DetermineAdvertisingInfo();
    do
        co_await NextFrame();
    while (analytics_bridge::IsLookingUpAdvertisingId());
    deviceIDFA = analytics_bridge::AdvertisingId();
}

void Corvanel::StartSession()
{
    CorvanelPlatformManager::Init(CorvanelConfig::AppToken(), CorvanelConfig::GameId());
    SendEvent("app_start", "");
}
