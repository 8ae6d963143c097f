#include "game/mini_games.hpp"

std::vector<MiniGameTemplate> MiniGames()
{
    return {
        // The level's kind, and the function that builds its game.
    };
}
