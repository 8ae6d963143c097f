#pragma once

#include "core/module.hpp"

class IPlatformLogger
{
public:
    virtual ~IPlatformLogger() = default;
    virtual void Log(std::string_view logMessage) = 0;
    virtual void Assert(bool assertExpression) = 0;
};

class EngineLogger final : public IPlatformLogger
{
public:
    void Log(std::string_view logMessage) override;

    // Assertions are advice: they never stop the game. Set a breakpoint here to catch one.
    void Assert(bool) override {}
};

// Every line belongs to a channel, and a table says which channels are printed.
class ChannelLogger
{
public:
    static constexpr std::string_view LOGGER_BASE_CHANNEL = "[BaseLoggerChannel]";

    // The line is the channel's text followed directly by the message. Without a back end it is dropped.
    static void Log(std::string_view channelName, std::string_view logString);

    // A channel that is not in the table is added, switched on.
    static bool CanLog(std::string_view channelName);
    static void SetChannel(std::string_view channelName, bool channelActivaState);
    static void SetLogger(std::shared_ptr<IPlatformLogger> logger);
    static void Assert(bool assertExpression);
};

class LoggerChannels : public BaseController
{
public:
    static constexpr std::string_view CHANNEL_INITIALIZATION = "[Initialization]";
    static constexpr std::string_view CHANNEL_EVENTS = "[Events]";
    static constexpr std::string_view CHANNEL_TEST = "[Test]";
    static constexpr std::string_view CHANNEL_PURCHASES = "[Purchases]";
    static constexpr std::string_view CHANNEL_ADS = "[Ads]";
    static constexpr std::string_view CHANNEL_INPUT = "[Input]";
    static constexpr std::string_view CHANNEL_MAP_OBJECTS = "[MapObjects]";
    static constexpr std::string_view CHANNEL_LEVELS = "[Levels]";
    static constexpr std::string_view CHANNEL_MENU = "[Menu]";
    static constexpr std::string_view CHANNEL_SERVISES = "[Services]";
    static constexpr std::string_view CHANNEL_ERROR = "[Error]";

    void ControllerInit() override;

    const auto& GetChannelsConfiguration() const { return channelsConfiguration; }

private:
    std::vector<std::pair<std::string_view, bool>> channelsConfiguration;
};

// Installs the back end and the table of channels. Both stay when it is destroyed.
class LoggerModule : public BaseModule
{
public:
    void ModuleInit() override;
    void SetLoggerChannels();

private:
    LoggerChannels channels;
};
