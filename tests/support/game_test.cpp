/*
 * Runs a whole game inside a test, with a data folder of its own and console output kept for later
 * checks. Store and Configure prepare what the game reads, so they come before Start or one of its
 * variants, which launch it and wait until a scene other than the loader is ready. Press, Shows,
 * Opens and Reaches then poll the running game until something holds or the time is up. Events,
 * File and Logged read back what it left behind.
 */
#include "support/game_test.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/scene/scenes.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

// The exception counter is not reset between tests, so its value at the start is kept and
// subtracted at the end.
GameTest::GameTest()
    : _observer(console::AddObserver([this](console::Level, std::string_view line) { _log.emplace_back(line); })),
      _exceptionsBefore(console::ExceptionCount())
{
    // mkdtemp replaces the six X in place, so it needs a buffer it may write to. Each test gets a
    // new folder.
    std::string folder = std::filesystem::temp_directory_path() / "kobbits-test-XXXXXX";
    options.dataFolder = mkdtemp(folder.data());
    console::SetPrintLevel(console::Level::Warning);
    // Settings in the environment of whoever runs the tests would otherwise reach the game.
    for (const char* setting : {"KOBBITS_CONFIG_URL", "KOBBITS_APP_TOKEN", "KOBBITS_GAME_ID"})
        unsetenv(setting);
}

GameTest::~GameTest()
{
    // The game goes first, so that what it logs while shutting down is still seen and counted. The
    // observer writes to this object and is removed before the object ends.
    game.reset();
    console::RemoveObserver(_observer);
    EXPECT_EQ(console::ExceptionCount() - _exceptionsBefore, expectedExceptions) << "exceptions were logged";
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

void GameTest::Store(const std::string& json)
{
    // The stream is a temporary and closes at the end of this line, so the file is complete before
    // the game reads it.
    std::ofstream(options.dataFolder / "prefs.json") << json;
}

void GameTest::Configure(const std::string& fields)
{
    options.configDocument = R"({"game_config":{)" + fields + "}}";
}

void GameTest::Launch()
{
    // Replaces a game that is already running. Options and data folder stay, so a second launch
    // finds what the first one saved.
    game.emplace(options);
}

void GameTest::Start()
{
    Launch();
    EXPECT_TRUE(game->WaitUntil(
        [] { return !scenes::IsLoading() && !scenes::ActiveName().empty() && scenes::ActiveName() != "Loader"; }));
    game->Step();
}

void GameTest::StartAtLevel(int number)
{
    // Saved levels count from zero: level 1 is stored as 0 in both fields.
    Store(fmt::format(R"({{"CurrentLevel":{0},"UserLevel":{0},"ReviewRequestShown":1,"CharsDatabaseVersion":1}})",
                      number - 1));
    Start();
}

void GameTest::StartWithLevels(const std::string& records, const std::string& otherFields)
{
    Configure(R"("levelsData":[)" + records + "]" + (otherFields.empty() ? "" : "," + otherFields));
    Start();
}

void GameTest::StartBare(std::function<void()> build)
{
    // Puts the given objects in place of the game's normal start, and nothing in place of its
    // stop. It therefore launches without waiting for a scene.
    options.start = [build] { life_cycle::BuildTogether(build); };
    options.stop = [] {};
    Launch();
}

bool GameTest::Press(std::string_view button, float timeout)
{
    // The click is itself the condition: it is tried until it succeeds once, then the wait ends.
    return game->WaitUntil([&] { return game->Click(button); }, timeout);
}

bool GameTest::Shows(std::string_view text, float timeout)
{
    return game->WaitUntil([&] { return look::ShowsText(text); }, timeout);
}

bool GameTest::Opens(std::string_view objectName, float timeout)
{
    return game->WaitUntil([&] { return bool(FindObject(objectName)); }, timeout);
}

bool GameTest::Reaches(std::string_view scene, float timeout)
{
    // The name alone isn't enough, as a load may still be under way.
    return game->WaitUntil([&] { return scenes::ActiveName() == scene && !scenes::IsLoading(); }, timeout);
}

std::vector<std::string> GameTest::Events() const
{
    std::vector<std::string> events;
    std::istringstream lines(File("events.jsonl"));
    for (std::string line; std::getline(lines, line);)
    {
        // Each line is an array with the name at 0, the level at 1 and the context at 3. They
        // become "level_start 1", or "rew_shown 5 ad_rewarded_claim_character" when there is a
        // context. Pings are dropped, so tests can compare the whole list.
        const auto values = nlohmann::json::parse(line);
        const std::string name = values.at(0), context = values.at(3);
        if (name != "ping")
            events.push_back(
                fmt::format("{} {}{}{}", name, values.at(1).get<int>(), context.empty() ? "" : " ", context));
    }
    return events;
}

std::string GameTest::File(const std::string& name) const
{
    // A missing file reads as empty, so Events gives an empty list before anything is logged.
    return std::filesystem::exists(options.dataFolder / name) ? files::ReadWhole(options.dataFolder / name) : "";
}

int GameTest::Logged(std::string_view text) const
{
    // Counts lines, not occurrences: a line with the text twice adds one.
    return int(std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}
