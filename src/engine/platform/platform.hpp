// The machine that the game runs on.
#pragma once

#include "engine/event.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class HapticType
{
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    None,
};

namespace platform
{
struct Options
{
    std::filesystem::path dataFolder;          // the user's own unless given
    std::optional<std::string> configDocument; // stands in for the built-in copy
    bool isHeadless = false;                   // a virtual clock, and nothing reaches the desktop
};

// Opens the data folder and the store. Trouble with either is reported, and the game goes on without saving.
void Start(Options options);

// The built-in copy of the configuration document, if this run has one.
const std::optional<std::string>& BuiltInConfig();

// An environment variable, or the fallback when it is unset or empty.
std::string Setting(const char* name, std::string_view fallback = "");

std::string DeviceModel();
std::string OperatingSystem();
std::string NewDeviceId();
std::string LanguageCode(); // such as "en"; empty when unknown

// Seconds since 1970.
double WallClock();

// Pictures shown so far; with no window, frames.
std::int64_t PictureCount();
void CountPicture();

// Raised at the start of a frame.
Event<bool>& FocusChanged();
void ReportFocus(bool hasFocus);

void Vibrate(HapticType type);
int PulseCount();

// Takes http, https and store addresses only, and says whether it did.
bool OpenUrl(const std::string& url);
const std::vector<std::string>& OpenedUrls();

void RequestQuit();
bool IsQuitRequested();

// For the frame loop.
void DeliverCallbacks();
} // namespace platform
