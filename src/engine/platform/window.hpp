#pragma once

#include <optional>
#include <string>

struct WindowSize
{
    int width, height;
};

// From "540x960". Throws if the text is no sensible size.
WindowSize ParseWindowSize(const std::string& text);

// A window with its OpenGL ES context, ready to draw in. Throws, with one clear line, if there can be none.
class Window
{
public:
    enum class Mode
    {
        Shown,
        Offscreen, // needs no display
    };

    // Without a size it is 9:16 and fits the display.
    Window(const char* title, std::optional<WindowSize> size, Mode mode);
    Window(const Window&) = delete;
    ~Window();

    // Runs the game in real time until the window is closed or the game asks to quit.
    void Run();

private:
    void PollEvents();
    void FitScreen();
    void WaitWhileMinimized();

    struct SDL_Window* _window = nullptr;
    void* _context = nullptr;
    WindowSize _pixels{};
};
