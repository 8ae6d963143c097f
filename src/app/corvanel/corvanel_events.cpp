// The analytics half of Corvanel.
#include "app/corvanel/corvanel.hpp"

#include "app/corvanel/corvanel_platform_manager.hpp"
#include "engine/frame.hpp"
#include "engine/platform/platform.hpp"

#include <fmt/format.h>
#include <vector>

namespace
{
// Counted in turns of PingFrameRate's loop, each of which waits one real second.
constexpr int kSecondsPerPing = 20;
// Adding 0.5 before the cast rounds to the nearest whole rate; a quotient of 59.99 would otherwise
// be cut to 59.
constexpr int kFramesPerSecond = static_cast<int>(1.0f / frame::kRealDelta + 0.5f);

// Takes the app and device fields from Corvanel's statics at the moment of sending, so an event
// carries whatever they hold by then.
void Send(const std::string& name, int level, int stage, const std::string& context, const std::string& fps)
{
    CorvanelPlatformManager::SendEvent(name, level, stage, context, Corvanel::appVersion, Corvanel::device,
                                       Corvanel::deviceId, Corvanel::deviceIDFA, Corvanel::deviceOS, fps);
}
} // namespace

// Uses the level and stage last saved by LevelStart and StageStart, which may belong to a level
// that has already ended.
void Corvanel::SendEvent(const std::string& eventName, const std::string& context)
{
    SendEvent(eventName, corvanelSavedSettings.level, corvanelSavedSettings.stage, context);
}

void Corvanel::SendEvent(const std::string& eventName, int level, int stage, const std::string& context)
{
    Send(eventName, level, stage, context, "");
}

void Corvanel::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps)
{
    Send(eventName, level, stage, "", fps);
}

// Saves the level but leaves the saved stage at its earlier value until StageStart. The flag tells
// PingFrameRate to close its batch and begin one for the level.
void Corvanel::LevelStart(int level)
{
    SendEvent("level_start", level, 0, "");
    corvanelSavedSettings.level = level;
    SaveSettings();
    _level_started = true;
}

void Corvanel::LevelComplete(int level, const std::string& context)
{
    SendEvent("level_complete", level, 0, context);
    _level_started = false;
}

void Corvanel::LevelFail(int level, const std::string& context)
{
    SendEvent("level_fail", level, 0, context);
    _level_started = false;
}

void Corvanel::StageStart(int level, int stage)
{
    SendEvent("stage_start", level, stage, "");
    corvanelSavedSettings.stage = stage;
    SaveSettings();
}

void Corvanel::StageComplete(int level, int stage, const std::string& context)
{
    SendEvent("stage_complete", level, stage, context);
}

void Corvanel::StageFail(int level, int stage, const std::string& context)
{
    SendEvent("stage_fail", level, stage, context);
}

void Corvanel::SetUserSource(const std::string& userSource)
{
    source = corvanelSavedSettings.source = userSource;
    SaveSettings();
}

// The event goes out before the source changes, so it still carries the earlier one. af_channel
// wins over af_status, and with neither key the source stays as it was.
void Corvanel::SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                  const std::string& conversionData)
{
    SendEvent("conversion_data", conversionData);
    for (const char* key : {"af_channel", "af_status"})
        if (conversionDataDictionary.contains(key))
            return SetUserSource(conversionDataDictionary.at(key));
}

// Samples the frame rate each second. A batch never mixes seconds inside a level with seconds outside one.
Routine Corvanel::PingFrameRate()
{
    std::int64_t sampledAt = frame::Count(); // seconds as floats would read a steady 60 as 59 now and then
    std::int64_t picturesThen = platform::PictureCount();
    bool wasInLevel = _level_started;
    std::vector<int> samples;

    for (int ticks = 1;; ++ticks)
    {
        co_await WaitRealSeconds(1.0f);
        const std::int64_t pictures = platform::PictureCount() - picturesThen;
        const std::int64_t frames = frame::Count() - sampledAt;
        picturesThen = platform::PictureCount();
        sampledAt = frame::Count();

        // The twentieth turn sends the batch before its own sample is added, and that sample opens
        // the next batch. With no change of level state, the first ping thus holds 19 samples and
        // the later ones 20.
        if (wasInLevel != _level_started || ticks >= kSecondsPerPing)
        {
            // wasInLevel describes the batch, not the present moment: a ping sent just after
            // LevelComplete still names the level that was played.
            SendFPSEvent("ping", wasInLevel ? corvanelSavedSettings.level : 0,
                         wasInLevel ? corvanelSavedSettings.stage : 0, fmt::format("[{}]", fmt::join(samples, ",")));
            samples.clear();
            ticks = 0;
        }
        // A second in which the state flipped belongs to neither batch and is dropped. The others
        // are scaled by the frames that really passed: at 60 frames per second, 61 pictures in 61
        // frames give 60, and 30 pictures in 60 frames give 30.
        if (wasInLevel == _level_started)
            samples.push_back(static_cast<int>(pictures * kFramesPerSecond / frames));
        wasInLevel = _level_started;
    }
}
