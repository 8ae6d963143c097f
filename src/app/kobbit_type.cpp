/*
 * Names a kind by its offset from LEVEL_ROLLER in a table that must follow the enum's order
 * without gaps.
 */
#include "app/kobbit_type.hpp"

#include <iterator>

namespace
{
// From LEVEL_ROLLER up.
constexpr const char* kKindNames[] = {
    "LEVEL_ROLLER",      "LEVEL_SAW_SLICE",   "LEVEL_BEAD_SORT",    "LEVEL_COLLECT_SLICES", "LEVEL_SQUEEZE_IT",
    "KOBBIT_SORT",       "KOBBIT_MATCH",      "KOBBIT_BANANA",      "KOBBIT_CORN",          "KOBBIT_RASPBERRIE",
    "KOBBIT_PEA",        "KOBBIT_ORANGE",     "KOBBIT_BROCCOLI",    "KOBBIT_PINEAPPLE",     "KOBBIT_GARNET",
    "KOBBIT_AVOKADO",    "KOBBIT_WATERMELON", "KOBBIT_MELON",       "KOBBIT_BLUEBERRY",     "KOBBIT_CHAMPINGNON",
    "KOBBIT_PEAR",       "KOBBIT_PUMPKIN",    "KOBBIT_CARAMBOLA",   "KOBBIT_GRAPE",         "KOBBIT_APPLE",
    "KOBBIT_STRAWBERRY", "KOBBIT_KIWI",       "KOBBIT_DRAGONFRUIT", "KOBBIT_CROISSANT",     "KOBBIT_CUPCAKE",
    "KOBBIT_CAKE",       "KOBBIT_BURGER",
};
// Catches a missing or extra name, but not two that are swapped.
static_assert(std::size(kKindNames) == KOBBIT_BURGER - LEVEL_ROLLER + 1);
} // namespace

std::string ToString(KobbitType kind)
{
    // KOBBIT_BANANA is 0, so it reads entry 0 - (-7) = 7.
    if (kind >= LEVEL_ROLLER && kind <= KOBBIT_BURGER)
        return kKindNames[kind - LEVEL_ROLLER];
    // A number outside the enum, such as 55, comes back as "55".
    return kind == KOBBIT_UNDEFINED ? "KOBBIT_UNDEFINED" : std::to_string(kind);
}
