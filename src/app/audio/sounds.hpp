#pragma once

#include "engine/scene/ref.hpp"

#include <functional>

// The player's sound switch, which is on until it is changed.
class Sounds
{
public:
    static constexpr const char* storedSoundKey = "SoundIsOn";

    static bool IsOn();
    static void SetOn(bool on);

    // For sounds outside the table, which must mute themselves: tells the listener the setting now, and at every
    // change for as long as the owner lives.
    static void Follow(const Referable& owner, std::function<void(bool on)> listener);
};
