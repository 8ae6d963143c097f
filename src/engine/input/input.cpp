/*
 * Turns presses, moves, releases and keys into a picture that holds still for a whole frame. The
 * feed functions write to the strokes and pending keys as events arrive; Sample then moves each
 * finger's oldest stroke on by one phase, chooses the primary touch and takes over the keys. The
 * queries read only what Sample left behind.
 */
#include "engine/input/input.hpp"

#include "engine/screen.hpp"

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

namespace input
{
namespace
{
// One finger, from its press until its release has been shown.
struct Stroke
{
    int fingerId;
    Vec2 pressedAt;
    Vec2 latest;
    // Empty until the stroke is first shown, which is how Advance knows to report Began.
    std::optional<Vec2> shownAt;
    bool isReleased = false;
    bool isOver = false;
};

struct Keyboard
{
    std::bitset<8> pressed, held;
    std::string text;
};

std::vector<Stroke> strokes; // oldest first
std::vector<Touch> touches;
std::optional<Touch> primary;
Vec2 lastPosition;
bool multiTouch = true;
Keyboard keys, pendingKeys;

Vec2 OnScreen(Vec2 position)
{
    return glm::clamp(position, Vec2{}, screen::Size());
}

// Released strokes do not match, so a finger that comes down again before its release was shown
// gets a stroke of its own.
Stroke* FindHeld(int fingerId)
{
    const auto found =
        std::ranges::find_if(strokes, [&](const Stroke& s) { return s.fingerId == fingerId && !s.isReleased; });
    return found == strokes.end() ? nullptr : &*found;
}

// A tap that starts and ends between two frames gives Began at pressedAt in the first, then Ended
// at the latest position in the second.
Touch Advance(Stroke& stroke)
{
    const std::optional<Vec2> before = stroke.shownAt;
    stroke.shownAt = before ? stroke.latest : stroke.pressedAt;
    stroke.isOver = before && stroke.isReleased;
    const TouchPhase phase = !before                    ? TouchPhase::Began
                             : stroke.isOver            ? TouchPhase::Ended
                             : before == stroke.shownAt ? TouchPhase::Stationary
                                                        : TouchPhase::Moved;
    return {stroke.fingerId, *stroke.shownAt, phase};
}
} // namespace

bool WasPressed()
{
    return primary && primary->phase == TouchPhase::Began;
}

bool IsHeld()
{
    return primary && primary->phase != TouchPhase::Ended;
}

bool WasReleased()
{
    return primary && primary->phase == TouchPhase::Ended;
}

Vec2 Position()
{
    return lastPosition;
}

std::span<const Touch> Touches()
{
    return touches;
}

void SetMultiTouch(bool enabled)
{
    multiTouch = enabled;
}

bool WasKeyPressed(Key key)
{
    return keys.pressed[static_cast<std::size_t>(key)];
}

bool IsKeyHeld(Key key)
{
    return keys.held[static_cast<std::size_t>(key)];
}

const std::string& TypedText()
{
    return keys.text;
}

namespace feed
{
void Press(int fingerId, Vec2 position)
{
    // A press dropped here leaves no stroke, so its later moves and release find nothing to
    // change.
    if (!FindHeld(fingerId) && (multiTouch || std::ranges::all_of(strokes, &Stroke::isReleased)))
        strokes.push_back({fingerId, OnScreen(position), OnScreen(position)});
}

void Move(int fingerId, Vec2 position)
{
    if (Stroke* stroke = FindHeld(fingerId))
        stroke->latest = OnScreen(position);
}

void Release(int fingerId)
{
    if (Stroke* stroke = FindHeld(fingerId))
        stroke->isReleased = true;
}

void ReleaseAll()
{
    for (Stroke& stroke : strokes)
        stroke.isReleased = true;
    pendingKeys.held.reset();
}

void SetKey(Key key, bool held)
{
    pendingKeys.held[static_cast<std::size_t>(key)] = held;
    // Releasing the key does not clear this bit, so a key tapped between two frames still counts
    // as pressed.
    if (held)
        pendingKeys.pressed.set(static_cast<std::size_t>(key));
}

void Type(std::string_view text)
{
    pendingKeys.text += text;
}
} // namespace feed

void Sample()
{
    // Only the held keys carry over; presses and text start afresh, so each shows in one frame.
    keys = std::exchange(pendingKeys, {.held = pendingKeys.held});

    // Read before the reset below. A primary touch that has ended gives no finger here, which
    // frees the lead for a new one.
    const std::optional<int> heldFinger = IsHeld() ? std::optional(primary->fingerId) : std::nullopt;
    primary.reset();
    touches.clear();
    for (Stroke& stroke : strokes)
    {
        if (std::ranges::count(touches, stroke.fingerId, &Touch::fingerId) > 0)
            continue; // the same finger's next stroke waits its turn
        const Touch& touch = touches.emplace_back(Advance(stroke));
        // The leading finger keeps the lead. When it lifts, another finger already down does not
        // inherit it; only a touch that begins can.
        if (!primary && (heldFinger ? touch.fingerId == *heldFinger : touch.phase == TouchPhase::Began))
            primary = touch;
    }
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.isOver; });
    if (primary)
        lastPosition = primary->position;
}
} // namespace input
