/*
 * Reads the options, starts one game, and answers each line of input that is not blank until the
 * input ends. The exit code is 0 if no exception was logged, 1 if one was, and 2 if the run itself
 * failed.
 */
#include "drive/commands.hpp"
#include "engine/console.hpp"
#include "engine/platform/files.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
try
{
    HarnessOptions settings;
    std::string configFile, size = "540x960";
    CLI::App options("Plays Kobbits with no window: one command a line in, one line of JSON out.", "kobbits-drive");
    options.add_option("--data-dir", settings.dataFolder, "Where progress is kept")->type_name("DIR");
    options.add_option("--config", configFile, "A configuration document for this run")->type_name("FILE");
    options.add_option("--size", size, "The screen's size")->type_name("WxH");
    options.add_option("--seed", settings.seed, "Seeds the game's random numbers")->type_name("N");
    try
    {
        options.parse(argc, argv);
    }
    catch (const CLI::Success& help)
    {
        // Only a request such as --help lands here; a bad option goes to the outer handler and
        // gives 2.
        return options.exit(help);
    }
    settings.size = ParseWindowSize(size);
    if (!configFile.empty())
        settings.configDocument = files::ReadWhole(configFile);

    {
        // The inner block destroys the game before the exceptions are counted, so those logged
        // while it stops count too.
        Harness game(settings);
        for (std::string line; std::getline(std::cin, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                std::cout << RunCommand(game, line) << std::endl;
    }
    return console::ExceptionCount() == 0 ? 0 : 1;
}

catch (const std::exception& failure)
{
    std::cerr << "kobbits-drive: " << failure.what() << '\n';
    return 2;
}
