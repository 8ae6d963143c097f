// Auto-players. They may look at the scene, but act only through the finger.
#pragma once

#include "harness/harness.hpp"
#include "harness/look.hpp"

enum class Outcome
{
    Won,
    Lost,
    Timeout,
};

struct Tally
{
    int played = 0;
    int lost = 0;
};

// Plays the current level up to its end screen.
Outcome PlayLevel(Harness& game, float seconds);

// Plays that many levels and every screen between them: it takes each offer, visits the convoy and retries a lost
// level. It stops short if it gets stuck.
Tally PlayLevels(Harness& game, int count);

// Works the screens that are up until a level is under the finger, and says whether one is.
bool GoToLevel(Harness& game, float seconds = 120.0f);
