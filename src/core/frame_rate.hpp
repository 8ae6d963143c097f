#pragma once

#include "engine/ui/graphics.hpp"

// Marks a scene as one that runs at 60 frames a second, which is the only rate the engine has.
class FPSController : public Component
{};

// A frame-time label for an interface object. It removes itself as it wakes; take that line out to use it.
class FPSPanel : public Component
{
    void OnWake() override { Destroy(*this); }

    void OnUpdate() override;

    float deltaTime = 0.0f;
};
