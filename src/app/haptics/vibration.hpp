#pragma once

#include "engine/scene/component.hpp"

// The scene's handle on haptics. Pulses need none: they go through Vibro.
class Vibration : public Component
{
public:
    static inline Ref<Vibration> Instance; // the one that woke last

private:
    void OnWake() override { Instance = this; }
};
