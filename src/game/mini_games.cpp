/*
 * Pairs each listed kind of level with the function that builds its game. The gameplay scene
 * stores the list in its map object.
 */
#include "game/mini_games.hpp"

#include "kobbits/avocado/avocado_object.hpp"
#include "kobbits/banana/bananas_object.hpp"
#include "kobbits/broccoli/broccoli.hpp"
#include "kobbits/corn/corn_template.hpp"
#include "kobbits/orange/orange_object.hpp"
#include "kobbits/peas/peas_template.hpp"
#include "kobbits/pineapple/pineapple_object.hpp"
#include "kobbits/plates/collect_slices.hpp"
#include "kobbits/pomegranate/garnet.hpp"
#include "kobbits/raspberries/raspberries_template.hpp"
#include "kobbits/watermelon/watermelon.hpp"
#include "level/bead_sort/bead_sort_controller.hpp"
#include "level/match3d/pairs/match3d_merge.hpp"
#include "level/match3d/sorting/match3d_sorting.hpp"
#include "level/squeeze/squeeze_it.hpp"

std::vector<MiniGameTemplate> MiniGames()
{
    // The list is built afresh and returned by value, so the caller owns its copy. A builder's
    // name does not always echo its kind: KOBBIT_MATCH goes to BuildMatch3dMerge and
    // LEVEL_COLLECT_SLICES to BuildPlates. A new kind needs a row here and its builder's header
    // above.
    return {
        // The level's kind, and the function that builds its game.
        {KOBBIT_AVOKADO, BuildAvocado},     {KOBBIT_BANANA, BuildBananas},
        {KOBBIT_BROCCOLI, BuildBroccoli},   {KOBBIT_CORN, BuildCorn},
        {KOBBIT_GARNET, BuildGarnet},       {KOBBIT_MATCH, BuildMatch3dMerge},
        {KOBBIT_ORANGE, BuildOrange},       {KOBBIT_PEA, BuildPeas},
        {KOBBIT_PINEAPPLE, BuildPineapple}, {KOBBIT_RASPBERRIE, BuildRaspberries},
        {KOBBIT_SORT, BuildMatch3dSorting}, {KOBBIT_WATERMELON, BuildWatermelon},
        {LEVEL_BEAD_SORT, BuildBeadSort},   {LEVEL_COLLECT_SLICES, BuildPlates},
        {LEVEL_SQUEEZE_IT, BuildSqueeze},
    };
}
