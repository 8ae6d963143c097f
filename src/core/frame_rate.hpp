#pragma once

#include "engine/ui/graphics.hpp"

// Marks a scene as one that runs at 60 frames a second, which is the only rate the engine has.
class FPSController : public Component
{};

// A frame-time label at the foot of the screen. It removes itself as it wakes; take OnWake out to use it.
class FPSPanel : public Component
{
    void OnWake() override { Destroy(*this); }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<Text> _label;
    float deltaTime = 0.0f; // smoothed
};
