// The finger, as the kobbit games poll it.
#pragma once

#include "core/input/input1.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/screen.hpp"

namespace pointer
{
// A press that is meant for the game, not for the interface.
inline bool WasPressed()
{
    return input::WasPressed() && !Input1::IsPointerOverGameplayUI();
}

// As a share of the screen.
inline float Height()
{
    return input::Position().y / screen::Height();
}

inline Ray WorldRay()
{
    return Camera::Main()->ScreenRay(input::Position());
}

inline Wait Release()
{
    return WaitUntil([] { return !input::IsHeld(); });
}
} // namespace pointer
