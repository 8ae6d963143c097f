/*
 * Filters log lines by channel and passes the rest to one installed back end. The back end and the
 * channel table are shared by the whole program, and LoggerModule fills both at start-up. A line
 * logged before that is dropped, but its channel is still added to the table.
 */
#include "core/logger.hpp"

#include "engine/console.hpp"

#include <fmt/core.h>

#include <map>

namespace
{
std::shared_ptr<IPlatformLogger> platformLogger;
std::map<std::string, bool, std::less<>> loggerChannels;
} // namespace

void EngineLogger::Log(std::string_view logMessage)
{
    console::Info(logMessage);
}

void ChannelLogger::Log(std::string_view channelName, std::string_view logString)
{
    if (CanLog(channelName) && platformLogger)
        platformLogger->Log(fmt::format("{}{}", channelName, logString));
}

bool ChannelLogger::CanLog(std::string_view channelName)
{
    if (!loggerChannels.contains(channelName))
    {
        // The channel must be in the table before the line below, because Log calls CanLog again
        // and would otherwise recurse without end.
        SetChannel(channelName, true);
        Log(channelName, fmt::format("Channel {0} created automatically", channelName));
    }
    return loggerChannels.find(channelName)->second;
}

void ChannelLogger::SetChannel(std::string_view channelName, bool channelActivaState)
{
    // With EngineLogger this has no effect, so an empty name is still stored.
    Assert(!channelName.empty());
    loggerChannels[std::string(channelName)] = channelActivaState;
}

void ChannelLogger::SetLogger(std::shared_ptr<IPlatformLogger> logger)
{
    platformLogger = std::move(logger);
}

void ChannelLogger::Assert(bool assertExpression)
{
    if (platformLogger)
        platformLogger->Assert(assertExpression);
}

void LoggerChannels::ControllerInit()
{
    BaseController::ControllerInit();
    // Input and initialization are off, which silences the listener and "Layout init" lines.
    // CHANNEL_ERROR is not listed, so its first use adds it, switched on.
    channelsConfiguration = {{CHANNEL_INITIALIZATION, false}, {CHANNEL_EVENTS, true}, {CHANNEL_TEST, true},
                             {CHANNEL_PURCHASES, true},       {CHANNEL_ADS, true},    {CHANNEL_INPUT, false},
                             {CHANNEL_MAP_OBJECTS, true},     {CHANNEL_LEVELS, true}, {CHANNEL_MENU, true},
                             {CHANNEL_SERVISES, true}};
}

void LoggerModule::ModuleInit()
{
    BaseModule::ModuleInit();
    // Fills the configuration that SetLoggerChannels reads, so it has to come first.
    channels.ControllerInit();
    ChannelLogger::SetLogger(std::make_shared<EngineLogger>());
    SetLoggerChannels();
}

void LoggerModule::SetLoggerChannels()
{
    // Overwrites channels that early log calls added by themselves.
    for (const auto& [channel, isPrinted] : channels.GetChannelsConfiguration())
        ChannelLogger::SetChannel(channel, isPrinted);
}
