/*
 * Runs the built programs as a user would, through a shell, and judges them by exit code, output
 * and error text. RunShell gives each command a fresh temporary folder and a reduced environment,
 * so a test sees only files and variables that its own command sets up.
 */
#include "engine/platform/files.hpp"
#include "harness/temp_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

using testing::HasSubstr;

namespace
{
struct Ending
{
    int exitCode;
    std::string output, errors;
};

// Runs a shell command in an empty folder, with no display and with the programs on the path.
Ending RunShell(const std::string& command)
{
    // The folder must live until both files have been read; the returned value is built before it
    // is destroyed.
    const TempFolder folder;
    // The programs are looked for beside the running test executable, whatever folder the test was
    // started from.
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The redirections bind to the last command only, so a sequence has to come in parentheses to
    // be captured whole. The variables are unset before the command, which can therefore still set
    // its own, such as DISPLAY=:9876.
    const std::string script = fmt::format(
        "cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER KOBBITS_CONFIG_URL; export XDG_DATA_HOME=$PWD "
        "PATH='{}':$PATH; {} >output 2>errors",
        folder.Path().string(), programs, command);
    const int status = std::system(script.c_str());
    // std::system returns a wait status, from which the exit code must be extracted.
    return {WEXITSTATUS(status), files::ReadWhole(folder.Path() / "output"),
            files::ReadWhole(folder.Path() / "errors")};
}
} // namespace

TEST(Programs, BadInputGivesOneClearLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"kobbits --nonsense", "--nonsense"},
        {"kobbits --size 540", "540x960"},
        {"kobbits --size 0x99999", "540x960"},
        {"kobbits --config missing.json", "missing.json"},
        {"kobbits --config .", "directory"},
        {"kobbits", "display"},
        {"DISPLAY=:9876 timeout 20 kobbits", "display"},
        {"SDL_VIDEODRIVER=dummy timeout 20 kobbits", "OpenGL"},
        {"kobbits-drive --seed many </dev/null", "--seed"},
    };
    for (const auto& [command, complaint] : cases)
    {
        SCOPED_TRACE(command);
        const Ending ending = RunShell(command);
        // timeout ends with 124 when it has to stop a program, so a hang fails here as well.
        EXPECT_THAT(ending.exitCode, testing::AnyOf(1, 2));
        EXPECT_THAT(ending.errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
    }
}

TEST(Programs, HelpAndVersionNeedNoDisplay)
{
    EXPECT_THAT(RunShell("kobbits --help").output, HasSubstr("--data-dir"));
    const Ending version = RunShell("kobbits --version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.output, testing::MatchesRegex("kobbits [0-9.]+\n"));
}

TEST(Programs, TheGamePlaysOnWithoutADataFolder)
{
    // Nothing can be created below /dev/null, so the data folder is sure to be unusable.
    const Ending ending = RunShell("echo 'wait 3' | kobbits-drive --data-dir /dev/null/kobbits");
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_EQ(ending.output, "{\"ok\":true}\n");
    EXPECT_THAT(ending.errors, HasSubstr("cannot be written"));
}

TEST(Programs, TheSameSeedGivesTheSameRun)
{
    const std::string command = R"(printf 'monkey 30\nstate\n' | kobbits-drive --seed 7)";
    const Ending first = RunShell(command);
    EXPECT_EQ(first.exitCode, 0) << first.errors;
    // Without this check two runs that both failed to answer would count as equal.
    EXPECT_THAT(first.output, HasSubstr("\"counts\""));
    EXPECT_EQ(RunShell(command).output, first.output);
}

TEST(Programs, ASecondRunChangesNothingThatTheFirstStored)
{
    // The && chain stops at the first failure and hands on its code, and cmp fails if the files
    // differ by a byte. The final cat puts the stored file into the output for the check of its
    // content.
    const Ending runs = RunShell("(run() { echo wait 1 | kobbits-drive --data-dir data >/dev/null; }; "
                                 "run && cp data/prefs.json first && run && cmp first data/prefs.json && cat first)");
    EXPECT_EQ(runs.exitCode, 0) << runs.output << runs.errors;
    EXPECT_THAT(runs.output, HasSubstr(R"("CurrentLevel": 0)"));
}
