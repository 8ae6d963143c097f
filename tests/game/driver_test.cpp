/*
 * Feeds text commands to RunCommand against a small menu of two counting buttons and checks the
 * JSON answers together with their effect on the game. The counters tell a click that reached its
 * button from one that was merely answered.
 */
#include "art/widgets.hpp"
#include "drive/commands.hpp"
#include "support/game_test.hpp"

using testing::HasSubstr;
using testing::StartsWith;

namespace
{
class Driver : public GameTest
{
protected:
    Driver()
    {
        StartBare([this] {
            canvas = widgets::CreateCanvas("Menu");
            AddCounter("playButton", place::MainButton(), plays);
            AddCounter("clearAllDataButton", place::Center({}, {900.0f, 700.0f}), clears);
        });
        game->Step();
    }

    void AddCounter(const char* name, Placement placement, int& count)
    {
        // Capturing the reference parameter binds to the member behind it, plays or clears, so the
        // lambda stays valid after this call.
        widgets::TextButton(*canvas, name, "Go", ButtonLook::Go, placement).onClick.Add(*canvas, [&] { ++count; });
    }

    std::string Say(const std::string& line) { return RunCommand(*game, line); }

    Ref<SceneObject> canvas;
    int plays = 0;
    int clears = 0;
};
} // namespace

TEST_F(Driver, AClickIsARealTapThatACoverStops)
{
    EXPECT_THAT(Say("state"), HasSubstr(R"({"name":"playButton","x":0.5,)"));
    EXPECT_EQ(Say("click playButton"), R"({"ok":true})");
    widgets::Blocker(*canvas, false);
    EXPECT_THAT(Say("click playButton"), StartsWith(R"({"ok":false)"));
    EXPECT_EQ(plays, 1);
}

TEST_F(Driver, ABadCommandIsAnsweredAndRunsNoFrame)
{
    // Asking for the stats starts a new count. The half second then gives 30 frames, and a bad
    // command that ran a frame would raise that number.
    Say("stats");
    for (const char* line : {"dance", "wait", "wait -1", "tap 0.5", "ads maybe", "click nothing"})
        EXPECT_THAT(Say(line), StartsWith(R"({"ok":false,"error":")")) << line;
    Say("wait 0.5");
    EXPECT_THAT(Say("stats"), HasSubstr(R"("frames":30,)"));
}

TEST_F(Driver, TheMonkeyPressesButtonsButNeverClearsTheData)
{
    Say("monkey 200");
    EXPECT_GT(plays, 0);
    EXPECT_EQ(clears, 0);
}

TEST_F(Driver, WritesPicturesAndSoundWithNoDisplay)
{
    const std::string folder = options.dataFolder;
    Say("shot " + folder + "/a.png");
    Say("record " + folder + "/a.wav 0.5");
    EXPECT_THAT(File("a.png"), StartsWith("\x89PNG"));
    EXPECT_THAT(File("a.wav"), StartsWith("RIFF"));
    // A device file cannot hold a folder, so this path fails on writing.
    EXPECT_THAT(Say("shot /dev/null/a.png"), StartsWith(R"({"ok":false)"));
}
