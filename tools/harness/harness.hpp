// The whole game with no window, on a virtual clock, worked by one finger. The same seed, data and calls give the same
// run. Screen points are shares of the screen, from the bottom left. One harness to a process.
#pragma once

#include "engine/math/rng.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/render.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/game.hpp"

#include <filesystem>

struct HarnessOptions
{
    std::filesystem::path dataFolder;
    std::optional<std::string> configDocument;
    WindowSize size{540, 960};
    std::uint64_t seed = 1;
    std::function<void()> start = StartGame; // or a function that builds a bare scene
    std::function<void()> stop = StopGame;
};

struct Timing
{
    double mean = 0.0, p99 = 0.0, max = 0.0; // milliseconds
};

struct FrameStats
{
    int frames = 0;
    Timing update, draw;
    int triangles = 0, drawCalls = 0; // the most in one picture
};

class Harness
{
public:
    explicit Harness(HarnessOptions options);
    Harness(const Harness&) = delete;
    ~Harness();

    // --- Time

    void Step();
    void Wait(float seconds);

    // Says whether the condition came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float timeout = 30.0f);

    // --- The finger

    void Down(Vec2 point);
    void MoveTo(Vec2 point, float seconds = 0.0f); // at least one frame
    void Up();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Type(std::string_view text);

    bool IsDown() const { return _isDown; }

    Vec2 Finger() const { return _finger; }

    // A real tap on the centre of that visible button. False when there is none, or something covers it.
    bool Click(std::string_view name);

    // Random taps, drags, holds and double taps, on buttons too.
    void Monkey(float seconds);

    // --- Pictures, sound and figures

    void Shot(const std::filesystem::path& png);
    void Record(const std::filesystem::path& wav, float seconds);

    void SetRendering(bool everyFrame) { _isRendering = everyFrame; }

    FrameStats TakeStats();

    // Runs after every frame, and may throw to break off whatever the finger is doing.
    std::function<void()> afterFrame;

private:
    void Draw(render::Purpose purpose);

    HarnessOptions _options;
    std::optional<Window> _window; // opened for the first picture
    Rng _monkey;
    Vec2 _finger;
    bool _isDown = false;
    bool _isRendering = false;
    FrameStats _stats;
    std::vector<float> _updateTimes, _drawTimes;
};
