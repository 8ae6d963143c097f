#pragma once

#include <string>

// A level's kind. Negative kinds are games of many kobbits; from 0 up, each is a kobbit. The numbers are stored and
// sent.
enum KobbitType : int
{
    LEVEL_ROLLER = -7,
    LEVEL_SAW_SLICE = -6,
    LEVEL_BEAD_SORT = -5,
    LEVEL_COLLECT_SLICES = -4,
    LEVEL_SQUEEZE_IT = -3,
    KOBBIT_SORT = -2,
    KOBBIT_MATCH = -1,
    KOBBIT_BANANA = 0,
    KOBBIT_CORN = 1,
    KOBBIT_RASPBERRIE = 2,
    KOBBIT_PEA = 3,
    KOBBIT_ORANGE = 4,
    KOBBIT_BROCCOLI = 5,
    KOBBIT_PINEAPPLE = 6,
    KOBBIT_GARNET = 7,
    KOBBIT_AVOKADO = 8,
    KOBBIT_WATERMELON = 9,
    KOBBIT_MELON = 10,
    KOBBIT_BLUEBERRY = 11,
    KOBBIT_CHAMPINGNON = 12,
    KOBBIT_PEAR = 13,
    KOBBIT_PUMPKIN = 14,
    KOBBIT_CARAMBOLA = 15,
    KOBBIT_GRAPE = 16,
    KOBBIT_APPLE = 17,
    KOBBIT_STRAWBERRY = 18,
    KOBBIT_KIWI = 19,
    KOBBIT_DRAGONFRUIT = 20,
    KOBBIT_CROISSANT = 21,
    KOBBIT_CUPCAKE = 22,
    KOBBIT_CAKE = 23,
    KOBBIT_BURGER = 24,
    KOBBIT_UNDEFINED = 100,
};

// Its name, or its number if it has none.
std::string ToString(KobbitType kind);

namespace KobbitTypeMethods
{
// Whether the level is played in the runner's scene.
constexpr bool IsRollingLevel(KobbitType kind)
{
    return kind == LEVEL_ROLLER || kind == LEVEL_SAW_SLICE;
}
} // namespace KobbitTypeMethods
