// Fingers and keys, as they stand in this frame. The mouse is also touch 0, and the first touch is also the mouse.
#pragma once

#include "engine/math/math.hpp"

#include <span>
#include <string>

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
};

struct Touch
{
    int fingerId;
    Vec2 position; // in screen pixels
    TouchPhase phase;
};

enum class Key
{
    Escape,
    Enter,
    Backspace,
    Left,
    Right,
    R,
};

namespace input
{
// The primary pointer. A press and a release that arrive together take two frames.
bool WasPressed();
bool IsHeld();
bool WasReleased();
Vec2 Position(); // where it is, or last was

std::span<const Touch> Touches();

// Off, a second finger is ignored.
void SetMultiTouch(bool enabled);

bool WasKeyPressed(Key key);
bool IsKeyHeld(Key key);
const std::string& TypedText(); // UTF-8

// For the window and the driver: what happens now shows in the next frame.
namespace feed
{
void Press(int fingerId, Vec2 position);
void Move(int fingerId, Vec2 position);
void Release(int fingerId);
void ReleaseAll();
void SetKey(Key key, bool held);
void Type(std::string_view text);
} // namespace feed

// For the frame loop.
void Sample();
} // namespace input
