#pragma once

#include "engine/platform/platform.hpp"

// The player's vibration switch, which is off until it is changed.
class Vibro
{
public:
    static constexpr const char* storedVibroKey = "VibroIsOn";

    static bool IsOn();
    static void SetOn(bool on);

    static void InitHaptic() { SetOn(false); }

    // Every pulse of the game goes through here, so that it obeys the switch.
    static void Pulse(HapticType type);
};
