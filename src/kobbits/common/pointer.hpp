// The finger, as the kobbit games poll it.
#pragma once

#include "core/input/input1.hpp"
#include "core/input/listeners.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/screen.hpp"

namespace pointer
{
// A press that is meant for the game, not for the interface.
inline bool WasPressed()
{
    return input::WasPressed() && !Input1::IsPointerOverGameplayUI();
}

// As a share of the screen, from the bottom.
inline float Height()
{
    return input::Position().y / screen::Height();
}

// As a share of the screen, from the left.
inline float Across()
{
    return input::Position().x / screen::Width();
}

inline Ray WorldRay()
{
    return Camera::Main()->ScreenRay(input::Position());
}

// That component of the first thing under the finger, if it has one.
template <class T>
Ref<T> Over(LayerMask mask = kAllLayers)
{
    const std::optional<RayHit> hit = physics::Raycast(WorldRay(), physics::kUnlimited, mask);
    return hit ? hit->object->Get<T>() : nullptr;
}

// The same, but only in the frame of a press.
template <class T>
Ref<T> Pressed(LayerMask mask = kAllLayers)
{
    return WasPressed() ? Over<T>(mask) : nullptr;
}

inline Wait Release()
{
    return WaitUntil([] { return !input::IsHeld(); });
}

// For a listener that is not registered with the input module; call it once a frame.
inline void Poll(IPointerListener& listener)
{
    if (WasPressed())
        listener.PointerDown(input::Position());
    if (input::WasReleased())
        listener.PointerUp(input::Position());
    if (input::IsHeld())
        listener.PointerStay(input::Position());
}
} // namespace pointer
