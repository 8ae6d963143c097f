/*
 * Reads the command line, opens the window, seeds the random numbers and runs the game until the
 * window's loop returns. The platform layer gets the data folder and configuration before
 * StartGame, and StopGame runs only after a normal return from the loop. An exception that escapes
 * any of this ends in one message and exit code 1.
 */
#include "engine/built_in.hpp"
#include "engine/math/rng.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/window.hpp"
#include "game/game.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

int main(int argc, char** argv)
try
{
    std::string dataFolder, configFile, size;
    CLI::App options("Kobbits: slice, peel and sort your way through a world of smiling fruit.", "kobbits");
    options.add_option("--data-dir", dataFolder, "Where progress is kept")->type_name("DIR");
    options.add_option("--config", configFile, "A configuration document for this run")->type_name("FILE");
    options.add_option("--size", size, "The window's size")->type_name("WxH");
    options.set_version_flag("--version", "kobbits " + std::string(built_in::Version()));
    try
    {
        options.parse(argc, argv);
    }
    catch (const CLI::Success& helpOrVersion)
    {
        // The parser reports --help and --version by throwing Success. Real parse errors are not
        // caught here and go on to the handler at the end of main.
        return options.exit(helpOrVersion);
    }

    const auto document = configFile.empty() ? std::nullopt : std::optional(files::ReadWhole(configFile));
    Window window("Kobbits", size.empty() ? std::nullopt : std::optional(ParseWindowSize(size)), Window::Mode::Shown);
    rng::Seed(std::random_device()());
    platform::Start({.dataFolder = dataFolder, .configDocument = document});
    StartGame();
    window.Run();
    StopGame();
    return 0;
}

catch (const std::exception& failure)
{
    std::cerr << "kobbits: " << failure.what() << '\n';
    return 1;
}
