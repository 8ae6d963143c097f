#include "game/mini_games.hpp"

#include "kobbits/banana/bananas_object.hpp"

std::vector<MiniGameTemplate> MiniGames()
{
    return {
        // The level's kind, and the function that builds its game.
        {KOBBIT_BANANA, BuildBananas},
    };
}
