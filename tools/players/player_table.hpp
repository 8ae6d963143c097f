#pragma once

#include "players/players.hpp"

#include <span>

// Plays one kind of level. `play` is called again and again while an object with a component of that class is active;
// it makes a move or many, and is broken off by an exception when the level ends or time is up.
struct Player
{
    const char* className;
    void (*play)(Harness& game);
};

enum class ScreenRole
{
    Passing, // in the middle of a level, or between levels
    Won,
    Lost,
};

// A screen that is up while the object of that name is active, and the buttons to try on it, in order.
struct Screen
{
    const char* objectName;
    ScreenRole role;
    std::vector<const char*> buttons;
    void (*work)(Harness& game) = nullptr; // for one that takes more than a click
};

std::span<const Player> Players();

// From the topmost down.
std::span<const Screen> Screens();
