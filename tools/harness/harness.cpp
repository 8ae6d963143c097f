/*
 * Runs the game frame by frame without a visible window and plays it through simulated touches.
 * Nearly everything goes through Step, which runs one frame, draws it if rendering is on, and then
 * calls afterFrame. Times in seconds are turned into numbers of frames, so a wait lasts as long as
 * its frames take to compute. Points are fractions of the screen. Timings pile up until TakeStats
 * sums them up and starts afresh.
 */
#include "harness/harness.hpp"

#include "engine/audio/audio.hpp"
#include "engine/frame.hpp"
#include "engine/frame_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/http_request.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/screen.hpp"
#include "harness/look.hpp"

#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <thread>

namespace
{
constexpr int kFinger = 0;
constexpr std::size_t kMostTimings = 100'000; // so that a long run does not grow

int Frames(float seconds)
{
    return RoundToInt(seconds / frame::kRealDelta);
}

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <class Work>
void Time(std::vector<float>& milliseconds, clockid_t clock, Work work)
{
    const double start = Milliseconds(clock);
    work();
    // Past the limit the work is still done, but its time is no longer kept.
    if (milliseconds.size() < kMostTimings)
        milliseconds.push_back(float(Milliseconds(clock) - start));
}

Timing Summarize(std::vector<float> times)
{
    if (times.empty())
        return {};
    std::ranges::sort(times);
    // Of 200 sorted times, the p99 is the one at index 198, the second longest. Up to 100 times,
    // it is the longest.
    return {std::accumulate(times.begin(), times.end(), 0.0) / double(times.size()), times[times.size() * 99 / 100],
            times.back()};
}

// The one button that would end the run and erase its files.
bool ClearsAllData(Vec2 point)
{
    const Ref<Graphic> hit = ui::HitTest(point * screen::Size());
    return hit && hit->Object().Name().starts_with("clear");
}
} // namespace

// The monkey takes its seed from the member, as the parameter has been moved from by then.
Harness::Harness(HarnessOptions options) : _options(std::move(options)), _monkey(_options.seed)
{
    // The size and the seed are set before the game starts, so its first frame already has them.
    screen::SetSize(_options.size.width, _options.size.height);
    rng::Seed(_options.seed);
    platform::Start({_options.dataFolder, _options.configDocument, true});
    _options.start();
}

Harness::~Harness()
{
    _options.stop();
    life_cycle::DestroyEverything();
}

void Harness::Step()
{
    if (HttpRequest::OpenCount() > 0) // the server and the time-out live in real time
        std::this_thread::sleep_for(std::chrono::duration<float>(frame::kRealDelta));
    Time(_updateTimes, CLOCK_THREAD_CPUTIME_ID, RunFrame); // other programs' turns are not the game's cost
    ++_stats.frames;
    if (_isRendering)
        Draw(render::Purpose::Play);
    // Called last, so a change of rendering made in it takes effect with the next frame.
    if (afterFrame)
        afterFrame();
}

void Harness::Wait(float seconds)
{
    for (int i = Frames(seconds); i > 0; --i)
        Step();
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float timeout)
{
    // The condition is tested before the first frame and after each one: a time-out of two frames
    // gives three tests. Frames that the condition runs itself, as Click does, are not counted.
    for (int left = Frames(timeout); !condition(); --left)
    {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void Harness::Down(Vec2 point)
{
    // A finger still down is lifted first, which takes a frame of its own, so that this is a new
    // press.
    Up();
    _isDown = true;
    // On a screen of 540 by 960, the point 0.5, 0.3 is pressed at 270, 288.
    input::feed::Press(kFinger, (_finger = point) * screen::Size());
    Step();
}

void Harness::MoveTo(Vec2 point, float seconds)
{
    const Vec2 from = _finger;
    // At least one frame, so 0 seconds is a jump. Four frames go a quarter of the way each, and
    // the last uses the point itself, free of rounding.
    for (int i = 1, frames = std::max(1, Frames(seconds)); i <= frames; ++i)
    {
        _finger = i == frames ? point : Lerp(from, point, float(i) / float(frames));
        input::feed::Move(kFinger, _finger * screen::Size());
        Step();
    }
}

void Harness::Up()
{
    // With no finger down, this runs no frame.
    if (!std::exchange(_isDown, false))
        return;
    input::feed::Release(kFinger);
    Step();
}

void Harness::Tap(Vec2 point)
{
    Down(point);
    Step();
    Up();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds)
{
    Down(from);
    MoveTo(to, seconds);
    Up();
}

void Harness::Type(std::string_view text)
{
    input::feed::Type(text);
    Step();
}

bool Harness::Click(std::string_view name)
{
    const std::optional<Vec2> point = look::Reach(name);
    if (point)
        Tap(*point);
    return point.has_value();
}

void Harness::Monkey(float seconds)
{
    const auto anywhere = [this] { return Vec2{_monkey.Value(), _monkey.Value()}; };
    // The end is a frame number, so the frames of the gestures count as well. A gesture begun just
    // before it is still finished.
    for (const std::int64_t end = frame::Count() + Frames(seconds); frame::Count() < end;)
    {
        const std::vector<look::Control> buttons = look::Buttons();
        const bool wantsButton = !buttons.empty() && _monkey.Value() < 0.15f;
        const Vec2 point = wantsButton ? buttons[_monkey.Int(0, int(buttons.size()))].point : anywhere();
        // The upper bound is left out, as in the index above. 0 is a tap, 1 a double tap, 2 a drag
        // to another place and 3 a long press; a button gets only the first two.
        const int gesture = _monkey.Int(0, wantsButton ? 2 : 4);
        for (int presses = gesture == 1 ? 2 : 1; presses > 0 && !ClearsAllData(point); --presses)
        {
            Down(point);
            if (gesture >= 2)
                MoveTo(gesture == 2 ? anywhere() : point, _monkey.Float(0.05f, 1.2f));
            // What was under the finger may have gone in the meantime, such as an ad's card.
            while (ClearsAllData(_finger))
                MoveTo(anywhere(), 0.1f);
            Up();
        }
        Wait(_monkey.Float(0.02f, 0.3f));
    }
}

void Harness::Draw(render::Purpose purpose)
{
    // Made for the first picture, so a run that draws nothing opens no window.
    if (!_window)
        _window.emplace("Kobbits", WindowSize{90, 160}, Window::Mode::Offscreen);
    // Real time, since the thread's own clock would leave out any waiting for the picture to
    // finish.
    Time(_drawTimes, CLOCK_MONOTONIC, [&] {
        const render::Stats drawn = render::DrawPicture(purpose);
        render::Finish();
        // The most in any one picture, not a sum.
        _stats.triangles = std::max(_stats.triangles, drawn.triangles);
        _stats.drawCalls = std::max(_stats.drawCalls, drawn.drawCalls);
    });
}

void Harness::Shot(const std::filesystem::path& png)
{
    Draw(render::Purpose::Still);
    render::SavePicture(png);
}

void Harness::Record(const std::filesystem::path& wav, float seconds)
{
    audio::StartRecording();
    Wait(seconds);
    // Flushed here, so that a failed write is noticed and not lost when the stream is destroyed.
    if (!(std::ofstream(wav, std::ios::binary) << audio::EncodeWav(audio::StopRecording()) << std::flush))
        throw std::runtime_error("Cannot write " + wav.string());
}

FrameStats Harness::TakeStats()
{
    _stats.update = Summarize(std::exchange(_updateTimes, {}));
    _stats.draw = Summarize(std::exchange(_drawTimes, {}));
    return std::exchange(_stats, {});
}
