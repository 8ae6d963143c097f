/*
 * Opens an SDL window with an OpenGL ES context and drives the game from it. Run asks the Pacer
 * how many game frames are due, feeds pending input, runs those frames and then draws one picture.
 * PollEvents turns SDL's events into calls on input and platform, after FitScreen has refreshed
 * the pixel size that both the mapping and the presenting use. A quit request, from the window or
 * the game, ends the loop once the current picture is done.
 */
#include "engine/platform/window.hpp"

#include "engine/audio/audio.hpp"
#include "engine/frame_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render.hpp"
#include "engine/screen.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once it is unloaded, what its globals hold is reported as leaked.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

// The desktop's bus library, which SDL opens, leaks a buffer of its own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

// Keeps LeakSanitizer from listing the suppressions it matched when the program ends.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace
{
// Pointer 0 is the mouse; fingers are numbered from 1, so the two never collide.
constexpr int kMouse = 0;
constexpr int kMostFramesPerPicture = 4;
constexpr int kMinimizedPollMilliseconds = 250;
constexpr float kNarrowestAspect = 9.0f / 21.0f;
constexpr float kWidestAspect = 3.0f / 4.0f;
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},         {SDLK_r, Key::R}};

[[noreturn]] void Fail(const std::string& what)
{
    // The text is taken before SDL_Quit, which may clear it. A throwing constructor gets no
    // destructor call, so SDL is shut down here.
    const std::string message = what + " (" + SDL_GetError() + ")";
    SDL_Quit();
    throw std::runtime_error(message);
}

// Left to itself, SDL tries every driver, noisily, and falls back on one that nobody can see.
const char* DesktopDrivers()
{
    // SDL tries the list in order, so Wayland is used just where X11 fails.
    return platform::Setting("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland";
}

WindowSize FitDisplay()
{
    // These values serve if SDL cannot report the bounds.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    // Nine tenths of the height, at most 1280, rounded down to a multiple of 16 so that the 9:16
    // width is a whole number. A usable height of 1080 gives 972, then 960, and a window of
    // 540x960.
    const int height = std::min(display.h * 9 / 10, 1280) / 16 * 16;
    return {height * 9 / 16, height};
}

// Says how many frames of 1/60 s are due, and sleeps until one is.
class Pacer
{
public:
    int WaitForFrames()
    {
        // The slack lets a 60 Hz display, whose swaps set the pace, run exactly one frame for each refresh.
        std::this_thread::sleep_until(_due - kFrame / 4);
        const Clock::time_point now = Clock::now();
        // One frame is due on waking, plus one for each whole frame of lateness. At 40 ms late
        // that is 1 + 2 = 3, and _due moves on by three frames, which keeps the remainder.
        const int frames = 1 + static_cast<int>(std::max(Clock::duration{}, now - _due) / kFrame);
        // Past the limit the backlog is dropped and the schedule restarts from now. Otherwise a
        // long stall would be followed by a burst of catching up.
        _due = frames > kMostFramesPerPicture ? now + kFrame : _due + frames * kFrame;
        return std::min(frames, kMostFramesPerPicture);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);

    Clock::time_point _due = Clock::now();
};
} // namespace

WindowSize ParseWindowSize(const std::string& text)
{
    WindowSize size{};
    char rest = 0;
    // The trailing %c catches leftovers: "540x960p" yields 3 fields and is refused. Five digits at
    // most keep the numbers within int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
        std::min(size.width, size.height) < 90 || std::max(size.width, size.height) > 8192)
        throw std::runtime_error("The size must look like 540x960, with sides from 90 to 8192");
    return size;
}

Window::Window(const char* title, std::optional<WindowSize> size, Mode mode)
{
    if (mode == Mode::Offscreen)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM alone, so they end the process as usual and do not
        // become quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    else if (platform::Setting("SDL_VIDEODRIVER").empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DesktopDrivers(), SDL_HINT_OVERRIDE);
    // Without this a touch would arrive a second time as a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");

    // Attributes take effect when the window and context are created, so they must be set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Needs the video system up, since FitDisplay asks for the display's bounds.
    const WindowSize start = size.value_or(FitDisplay());
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.width, start.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
    render::Init();
    if (mode == Mode::Shown)
        FitScreen();
}

Window::~Window()
{
    // The renderer goes first, while its context still exists; then the context, its window and
    // SDL.
    render::Shutdown();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::FitScreen()
{
    SDL_GL_GetDrawableSize(_window, &_pixels.width, &_pixels.height);
    // Keeps the game's screen between 9:21 and 3:4 inside the window. A 1920x1080 window gives
    // 810x1080; one of 400x1200 gives 400x933.
    screen::SetSize(std::min(_pixels.width, int(float(_pixels.height) * kWidestAspect)),
                    std::min(_pixels.height, int(float(_pixels.width) / kNarrowestAspect)));
}

void Window::PollEvents()
{
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    FitScreen();
    // Takes shares of the window from its top left and gives screen pixels from the bottom left.
    // The two centres coincide, so in a 1920x1080 window with an 810-pixel screen the left edge
    // maps to x = -555, outside the screen.
    const auto fromShares = [this](float x, float y) {
        return Vec2{x - 0.5f, 0.5f - y} * Vec2(_pixels.width, _pixels.height) + screen::Size() / 2.0f;
    };
    // Mouse positions come in window units, which differ from pixels on a high-density display;
    // dividing by the window's size removes the difference.
    const auto fromMouse = [&](int x, int y) { return fromShares(float(x) / float(width), float(y) / float(height)); };

    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        // Worked out for each event, but used by the finger cases alone. The mask keeps the number
        // positive.
        const int finger = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
        switch (event.type)
        {
        case SDL_QUIT: platform::RequestQuit(); break;
        case SDL_MOUSEMOTION: input::feed::Move(kMouse, fromMouse(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input::feed::Press(kMouse, fromMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input::feed::Release(kMouse);
            break;
        case SDL_FINGERDOWN: input::feed::Press(finger, fromShares(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERMOTION: input::feed::Move(finger, fromShares(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERUP: input::feed::Release(finger); break;
        case SDL_TEXTINPUT: input::feed::Type(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys outside the table are ignored. The repeats of a held key come as further
            // SDL_KEYDOWN events and are passed on too.
            for (const auto& [code, key] : kKeys)
                if (code == event.key.keysym.sym)
                    input::feed::SetKey(key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                platform::ReportFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        }
    }
}

// As on a phone, a game that is put away stands still. The frame before has told it of the lost focus.
void Window::WaitWhileMinimized()
{
    while (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED && !platform::IsQuitRequested())
    {
        audio::PauseDevice(true);
        // With a null event SDL leaves what arrived in the queue for PollEvents. The timeout makes
        // the loop look at the flags again even if nothing comes.
        SDL_WaitEventTimeout(nullptr, kMinimizedPollMilliseconds);
        PollEvents();
    }
    audio::PauseDevice(false);
}

void Window::Run()
{
    audio::OpenDevice();
    for (Pacer pacer; !platform::IsQuitRequested();)
    {
        const int frames = pacer.WaitForFrames();
        PollEvents();
        // A late picture runs several game frames on the same input poll, and only the last one is
        // drawn.
        for (int i = 0; i < frames; ++i)
            RunFrame();
        // After a long wait the Pacer finds itself far behind and drops the backlog.
        WaitWhileMinimized();
        render::DrawPicture();
        render::Present(_pixels.width, _pixels.height);
        SDL_GL_SwapWindow(_window);
        platform::CountPicture();
    }
    audio::CloseDevice();
}
