#include "game/game.hpp"

void StartGame() {}

void StopGame() {}
