/*
 * Forks a child for each measurement, plays the game there, and brings the result back through a
 * pipe as plain bytes. InChildProcess does this for the three public functions, each of which
 * passes it the function to run in the child. Those build a Harness, play, and return nothing if
 * the play falls short. The parent itself never starts the game, so no measurement inherits state
 * from the one before.
 */
#include "bench/measure.hpp"

#include "engine/console.hpp"
#include "engine/frame.hpp"
#include "engine/scene/scenes.hpp"
#include "harness/temp_folder.hpp"
#include "players/players.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kFramesPerPicture = 10;  // in play; enough for the means, and ten times as quick
constexpr int kSceneChangeFrames = 10; // from the swap on, for what is built when it is first drawn
constexpr int kBuiltInLevels = 37;

// Children are forked, not launched, so they are charged what it took to load this program's libraries.
const double kLoadSeconds = double(std::clock()) / CLOCKS_PER_SEC;

// A figure of the kernel's for this process, such as "VmRSS:".
double Megabytes(std::string_view key)
{
    // The number after the key is in kB, and stod skips the blanks before it and stops at the
    // unit: "VmRSS:   51200 kB" gives 50.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024.0;
    throw std::runtime_error("The memory in use cannot be read");
}

template <class Result>
std::optional<Result> InChildProcess(const BenchRow& row,
                                     std::optional<Result> (*measure)(const BenchRow&, const HarnessOptions&))
{
    // The result crosses the pipe byte by byte, so it may hold no pointers to memory that it owns,
    // such as a string's.
    static_assert(std::is_trivially_copyable_v<Result>);
    const TempFolder folder;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the fork.
    std::ofstream(folder.Path() / "prefs.json") << row.store;

    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (child == 0)
    {
        console::SetPrintLevel(console::Level::Error);
        std::optional<Result> result;
        Guarded(row.name, [&] { result = measure(row, {folder.Path(), row.configDocument}); });
        // Nothing is written if there is no result or an exception was logged, and the parent then
        // reads the end of the pipe. _exit runs no destructors, so the folder object is destroyed
        // in the parent alone, after the child has ended.
        _exit(result && console::ExceptionCount() == 0 && write(ends[1], &*result, sizeof(Result)) > 0 ? 0 : 1);
    }

    // With this end left open in the parent, read would never see the end of the pipe and would
    // hang if the child died.
    close(ends[1]);
    Result result{};
    const bool hasArrived = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return hasArrived ? std::optional(result) : std::nullopt;
}

bool ReachLevel(Harness& game)
{
    const bool isLoaded = game.WaitUntil(
        [] { return !scenes::IsLoading() && !scenes::ActiveName().empty() && scenes::ActiveName() != "Loader"; });
    // This frame runs even after a time-out, and counts towards playableSeconds.
    game.Step();
    return isLoaded;
}

bool Play(const BenchRow& row, Harness& game)
{
    game.Wait(kSceneChangeFrames * frame::kRealDelta);
    // Drops the timings of loading and of the first frames, so that what the caller takes later is
    // from play.
    game.TakeStats();
    return row.play(game);
}

std::optional<Timing> Updates(const BenchRow& row, const HarnessOptions& options)
{
    Harness game(options);
    return ReachLevel(game) && Play(row, game) ? std::optional(game.TakeStats().update) : std::nullopt;
}

std::optional<Drawing> Pictures(const BenchRow& row, const HarnessOptions& options)
{
    // The callback below refers to these locals, so they are declared before the game and outlive
    // it.
    Drawing drawing;
    Clock::time_point frameStart = Clock::now();
    double sinceLaunch = kLoadSeconds; // as a window would pace it
    bool isPlaying = false;
    int changeFramesLeft = 0;

    Harness game(options);
    game.SetRendering(true);
    game.afterFrame = [&] {
        const double seconds = std::chrono::duration<double>(Clock::now() - frameStart).count();
        frameStart = Clock::now();
        // A frame that was done early counts as a full kRealDelta, a slow one at its real length.
        sinceLaunch += std::max(seconds, double(frame::kRealDelta));
        if (drawing.firstFrameSeconds == 0.0)
            drawing.firstFrameSeconds = sinceLaunch;
        // Tested before the countdown moves on: the frame that ends the loading finds 10 and
        // counts, as do the nine after it, which find 9 down to 1.
        if (changeFramesLeft > 0)
            drawing.sceneChangeMilliseconds = std::max(drawing.sceneChangeMilliseconds, seconds * 1000.0);

        changeFramesLeft = scenes::IsLoading() ? kSceneChangeFrames : std::max(changeFramesLeft - 1, 0);
        // Decides for the next frame: until play begins and around a scene change each one is
        // drawn, otherwise one in ten.
        game.SetRendering(!isPlaying || changeFramesLeft > 0 || frame::Count() % kFramesPerPicture == 0);
    };
    if (!ReachLevel(game))
        return std::nullopt;
    drawing.playableSeconds = sinceLaunch;
    isPlaying = true;
    if (!Play(row, game))
        return std::nullopt;
    drawing.stats = game.TakeStats();
    drawing.peakMegabytes = Megabytes("VmHWM:");
    return drawing;
}

std::optional<Growth> Passes(const BenchRow&, const HarnessOptions& options)
{
    Harness game(options);
    Growth growth{};
    for (int pass = 1; pass <= 10; ++pass)
    {
        if (PlayLevels(game, kBuiltInLevels).played < kBuiltInLevels)
            return std::nullopt;
        game.Wait(5.0f); // for the last level's effects to end
        // Frees the harness's own list of timings, which would otherwise show up as growth of the
        // game.
        game.TakeStats();
        growth.tenth = {look::CountEverything(), Megabytes("VmRSS:")};
        // The first pass is left out of the comparison, so what is built once and kept does not
        // count. The tenth footprint is overwritten until the last pass.
        if (pass == 2)
            growth.second = growth.tenth;
    }
    return growth;
}
} // namespace

std::optional<Timing> MeasureUpdates(const BenchRow& row)
{
    return InChildProcess(row, Updates);
}

std::optional<Drawing> MeasureDrawing(const BenchRow& row)
{
    return InChildProcess(row, Pictures);
}

std::optional<Growth> MeasureGrowth()
{
    // The row's play function stays null here, since Passes ignores the row and plays the levels
    // itself.
    return InChildProcess({.name = "growth", .store = "{}"}, Passes);
}
