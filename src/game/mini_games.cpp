#include "game/mini_games.hpp"

#include "kobbits/banana/bananas_object.hpp"
#include "kobbits/peas/peas_template.hpp"
#include "kobbits/raspberries/raspberries_template.hpp"

std::vector<MiniGameTemplate> MiniGames()
{
    return {
        // The level's kind, and the function that builds its game.
        {KOBBIT_RASPBERRIE, BuildRaspberries},
        {KOBBIT_PEA, BuildPeas},
        {KOBBIT_BANANA, BuildBananas},
    };
}
