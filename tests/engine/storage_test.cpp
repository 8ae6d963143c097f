/*
 * Works on real files in a temporary folder, where calling Launch again reads the store anew as a
 * restarted program would. An observer counts the errors written to the console, so tests also
 * check how often a failure is told.
 */
#include "engine/frame_loop.hpp"
#include "engine/platform/analytics_bridge.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/prefs.hpp"
#include "harness/temp_folder.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace
{
class Storage : public testing::Test
{
protected:
    // Runs after the members are initialized, so the observer already counts errors of this first
    // start.
    Storage() { Launch(); }

    ~Storage() override { console::RemoveObserver(_observer); }

    void Launch() { platform::Start({.dataFolder = folder.Path(), .isHeadless = true}); }

    TempFolder folder;
    int errors = 0;

private:
    int _observer = console::AddObserver(
        [this](console::Level level, std::string_view) { errors += level >= console::Level::Error; });
};
} // namespace

TEST_F(Storage, ValuesAreWrittenAtTheEndOfTheFrame)
{
    prefs::SetInt("level", -7);
    prefs::SetFloat("volume", 0.3f);
    prefs::SetString("list", "{\"data\":[1]}");
    RunFrame();
    prefs::SetInt("late", 1);
    Launch();

    EXPECT_EQ(prefs::GetInt("level"), -7);
    EXPECT_EQ(prefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(prefs::GetString("list"), "{\"data\":[1]}");
    EXPECT_EQ(prefs::GetInt("list"), 0);
    EXPECT_FALSE(prefs::Has("late"));
    EXPECT_EQ(errors, 0);
}

TEST_F(Storage, AnUnreadableStoreIsSetAsideAndNeverOverwritten)
{
    // A cut-off object, a store whose root is no object, and one nested 100,000 deep, which a
    // parser must survive. Each kept copy gets a new number, so none replaces an earlier one.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"level\": 3", "prefs.json.corrupt"},
        {"[1]", "prefs.json.corrupt.2"},
        {"{\"level\":" + std::string(100'000, '['), "prefs.json.corrupt.3"},
    };
    for (const auto& [text, keptAs] : cases)
    {
        files::Write(prefs::kFileName, text);
        Launch();
        EXPECT_FALSE(prefs::Has("level"));
        prefs::SetInt("level", 1);
        prefs::Save();
    }
    for (const auto& [text, keptAs] : cases)
        EXPECT_TRUE(files::Read(keptAs) == text) << keptAs;
    EXPECT_EQ(errors, 3);
}

TEST_F(Storage, AStoreThatCannotBeWrittenSaysSoOnceAndKeepsItsValues)
{
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp"); // Permissions would not stop root.
    for (int level = 1; level <= 3; ++level)
    {
        prefs::SetInt("level", level);
        RunFrame();
    }
    EXPECT_EQ(prefs::GetInt("level"), 3);
    EXPECT_EQ(errors, 1);
}

TEST_F(Storage, AKillLeavesTheOldStoreOrTheNew)
{
    // Letter and round belong together, so a file mixed from two saves shows: round 27 goes with
    // b.
    const auto write = [](int round) {
        prefs::SetInt("round", round);
        prefs::SetString("padding", std::string(50'000, char('a' + round % 26)));
        prefs::Save();
    };
    // Gives the first check a store even if the child is killed before it has saved.
    write(0);
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const pid_t child = fork();
        // A failed fork gives -1, and kill with -1 would signal every process it may reach.
        ASSERT_GE(child, 0);
        // Never ends in the child; the parent skips it.
        for (int round = 1; child == 0; ++round)
            write(round);
        // From 2 to 15.3 milliseconds, to hit different moments of a save.
        usleep(2000 + 700 * attempt);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Launch();
        ASSERT_TRUE(prefs::GetString("padding") == std::string(50'000, char('a' + prefs::GetInt("round") % 26)));
    }
}

TEST_F(Storage, ErasingSparesOtherFilesAndEndsAllWriting)
{
    prefs::SetInt("level", 1);
    prefs::Save();
    files::Write("diary.txt", "mine");
    files::EraseForGood({prefs::kFileName});
    prefs::SetInt("level", 2);
    analytics_bridge::SendEvent({.name = "ping"});
    RunFrame();

    EXPECT_FALSE(files::Read(prefs::kFileName));
    EXPECT_FALSE(files::Read(analytics_bridge::kFileName));
    EXPECT_EQ(files::Read("diary.txt"), "mine");
}

TEST_F(Storage, EventsAreLinesOfElevenValuesAndTheirFileRotates)
{
    // Fills the file so far that the next event has to start a new one.
    analytics_bridge::SendEvent({.name = "big", .context = std::string(999'940, 'x')});
    analytics_bridge::SendEvent({"ping", 1, 2, "c", "v", "d", "id", "ad", "os", "[60]", "s"});
    EXPECT_EQ(files::Read("events.jsonl"), R"(["ping",1,2,"c","v","d","id","ad","os","[60]","s"])"
                                           "\n");
    EXPECT_TRUE(files::Read("events.jsonl.1"));
}
