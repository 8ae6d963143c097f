/*
 * Keeps the run's options and small pieces of machine state in file-level variables that the
 * functions here share. Start comes first: it stores the options and opens the files before the
 * prefs that are read through them. Headless runs take time and picture counts from the frame
 * counter and never touch the vibrator or the browser. Focus changes are queued when reported and
 * raised later by DeliverCallbacks.
 */
#include "engine/platform/platform.hpp"

#include "engine/frame.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/ad_network.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/prefs.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace platform
{
namespace
{
constexpr double kVirtualEpoch = 1.7e9;

struct Rumble
{
    float strength;
    Uint32 milliseconds;
};

// By HapticType.
constexpr Rumble kRumbles[] = {{0.2f, 10}, {0.6f, 60}, {0.7f, 80}, {1.0f, 120}, {0.3f, 15}, {0.6f, 25}, {1.0f, 40}};

// Headless until Start says otherwise, so an earlier call cannot reach the desktop.
Options current{.isHeadless = true};
std::vector<bool> focusReports;
std::vector<std::string> openedUrls;
std::int64_t pictures = 0;
int pulses = 0;
bool quitRequested = false;

std::filesystem::path UserDataFolder()
{
    return std::filesystem::path(Setting("XDG_DATA_HOME", Setting("HOME", ".") + "/.local/share")) / "kobbits";
}

utsname System()
{
    // Zeroed first, so the fields read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    return system;
}

SDL_Haptic* OpenVibrator()
{
    SDL_Haptic* device = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
}
} // namespace

void Start(Options options)
{
    current = std::move(options);
    files::Open(current.dataFolder.empty() ? UserDataFolder() : current.dataFolder);
    prefs::Load();
}

const std::optional<std::string>& BuiltInConfig()
{
    return current.configDocument;
}

std::string Setting(const char* name, std::string_view fallback)
{
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : fallback);
}

std::string DeviceModel()
{
    return fmt::format("PC ({})", System().machine);
}

std::string OperatingSystem()
{
    return fmt::format("{} {}", System().sysname, System().release);
}

std::string NewDeviceId()
{
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string LanguageCode()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return code;
}

double WallClock()
{
    // Frame 600 is exactly 10 seconds after the epoch, however fast the frames really ran.
    if (current.isHeadless)
        return kVirtualEpoch + static_cast<double>(frame::Count()) / 60.0;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t PictureCount()
{
    return current.isHeadless ? frame::Count() : pictures;
}

void CountPicture()
{
    ++pictures;
}

Event<bool>& FocusChanged()
{
    static Event<bool> event;
    return event;
}

void ReportFocus(bool hasFocus)
{
    // Listeners hear of this in DeliverCallbacks, but held input is let go at once: the release
    // may go to another window and never arrive here.
    focusReports.push_back(hasFocus);
    if (!hasFocus)
        input::feed::ReleaseAll();
}

void Vibrate(HapticType type)
{
    // None has no row in kRumbles, so it must leave before the lookup.
    if (type == HapticType::None)
        return;
    ++pulses;
    // Opened at the first pulse and kept, even when the result is null. Pulses are counted either
    // way.
    static SDL_Haptic* const vibrator = current.isHeadless ? nullptr : OpenVibrator();
    const Rumble rumble = kRumbles[static_cast<int>(type)];
    if (vibrator)
        SDL_HapticRumblePlay(vibrator, rumble.strength, rumble.milliseconds);
}

int PulseCount()
{
    return pulses;
}

bool OpenUrl(const std::string& url)
{
    const bool hasScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    // Spaces and control characters are refused. As unsigned char, UTF-8 bytes from 0x80 up do not
    // compare as negative.
    if (!hasScheme || std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
    {
        if (!url.empty())
            console::Error("Refused to open an address that is not a web or store page");
        return false;
    }
    // Recorded before the attempt, so the list also holds addresses the desktop failed to open.
    openedUrls.push_back(url);
    return current.isHeadless || SDL_OpenURL(url.c_str()) == 0; // which passes it as one argument, with no shell
}

const std::vector<std::string>& OpenedUrls()
{
    return openedUrls;
}

void RequestQuit()
{
    quitRequested = true;
}

bool IsQuitRequested()
{
    return quitRequested;
}

void DeliverCallbacks()
{
    // The queue is emptied before the first listener runs, so a report made by a listener waits
    // for the next call.
    for (const bool hasFocus : std::exchange(focusReports, {}))
        FocusChanged().Raise(hasFocus);
    ad_network::Update();
}
} // namespace platform
