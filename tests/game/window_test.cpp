/*
 * Opens a real window on a private X server and clicks into it with xdotool, so that the whole way
 * from the system's mouse event to a button is covered. The display must exist before the window
 * and outlive it, which the order of the locals ensures. The clicks are timed calls that run
 * inside the window's loop, and the loop ends by a quit request.
 */
#include "art/widgets.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/window.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/screen.hpp"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace
{
// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        // Xvfb picks a free display number itself and writes it, with a line end, into this pipe.
        int ends[2];
        if (pipe(ends) != 0 || (_server = fork()) < 0)
            throw std::runtime_error("Cannot start a process");
        if (_server == 0)
        {
            // Ends the server even if the test process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-noreset", "-screen", "0",
                   "1024x768x24", nullptr);
            // Reached only if Xvfb could not be started; _exit skips the exit handlers that the
            // child copied from the test.
            _exit(127);
        }
        // While this end stayed open, a server that died early would leave the read below waiting
        // for ever. Now the read ends and the name stays ":".
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        if (name == ":")
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", name.c_str(), 1);
    }

    ~VirtualDisplay()
    {
        kill(_server, SIGTERM);
        // Collects the ended child, so that no zombie process remains.
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server;
};

void OnWindow(const std::string& actions)
{
    EXPECT_EQ(std::system(("xdotool search --sync --name '^Kobbits$' " + actions).c_str()), 0) << actions;
}
} // namespace

TEST(RealWindow, TakesAMouseClickBeforeAndAfterItGetsSideBars)
{
    const VirtualDisplay display;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Window window("Kobbits", WindowSize{270, 480}, Window::Mode::Shown);

    // In the top left corner, where a flipped axis or a forgotten bar would miss it.
    SceneObject& canvas = widgets::CreateCanvas("Menu");
    Button& button = widgets::TextButton(canvas, "button", "Go", ButtonLook::Go, place::LeftCorner(0));
    std::vector<Vec2> screenAtClicks;
    button.onClick.Add(button, [&] {
        screenAtClicks.push_back(screen::Size());
        if (screenAtClicks.size() == 2)
            return platform::RequestQuit();
        // In a window of 800 by 480 the picture is 360 wide, which leaves bars of (800 - 360) / 2
        // = 220 at the sides. The next click at x = 255 thus lands at 255 - 220 = 35 in the
        // picture.
        OnWindow("windowmove %1 0 0 windowsize --sync %1 800 480");
        button.CallLater("click", 0.5f, [] { OnWindow("mousemove --window %1 255 40 click 1"); });
    });
    button.CallLater("click", 0.5f, [] { OnWindow("mousemove --window %1 26 30 click 1"); });
    // If a click gets lost the loop still ends, and the comparison below then fails for want of
    // entries.
    button.CallLater("give up", 20.0f, platform::RequestQuit);
    window.Run();
    life_cycle::DestroyEverything();

    EXPECT_EQ(screenAtClicks, (std::vector<Vec2>{{270.0f, 480.0f}, {360.0f, 480.0f}}));
    EXPECT_GT(platform::PictureCount(), 0);
}
