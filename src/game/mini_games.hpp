#pragma once

#include "level/base_fruit.hpp"

// The template that plays each kind of level, but for the runner's two.
std::vector<MiniGameTemplate> MiniGames();
