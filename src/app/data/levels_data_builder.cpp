/*
 * Turns the configured levels into the list that the game plays. Levels whose kind has no game are
 * reported and skipped, and the rest are copied and stripped of mechanics that would do nothing.
 * If no level remains, the built-in list is returned instead.
 */
#include "app/data/levels_data_builder.hpp"

#include "app/corvanel/corvanel.hpp"
#include "engine/console.hpp"

#include <fmt/core.h>

namespace
{
// A drawPercent at or below this counts as no painting, which includes the default of 0.
constexpr float kNegligiblePaint = 0.01f;

// Relies on the order of KobbitType: the kinds with a game must stay between these two, both
// included.
bool HasGame(KobbitType kind)
{
    return kind >= LEVEL_ROLLER && kind <= KOBBIT_WATERMELON;
}

template <class Mechanic, class Test>
void DropIf(std::optional<Mechanic>& mechanic, Test isUseless)
{
    // The test runs only on a mechanic that is present.
    if (mechanic && isUseless(*mechanic))
        mechanic.reset();
}

// Reading a level fills in each mechanic, so defaults must be removed here for an empty optional
// to mean that the level lacks the mechanic.
void DropUselessMechanics(LevelInfo& level)
{
    const auto isInvalid = [](const auto& mechanic) { return !mechanic.IsValid(); };
    DropIf(level.match2Mechanic, [](const auto& pairs) { return pairs.pairesAmount == 0; });
    DropIf(level.removeBadMechanic, [](const auto& bads) { return bads.amount == 0; });
    DropIf(level.drawMechanic, [](const auto& paint) { return paint.drawPercent <= kNegligiblePaint; });
    DropIf(level.matchGroupMechanic, isInvalid);
    DropIf(level.blastMechanic, isInvalid);
    DropIf(level.sawSliceMechanic, isInvalid);
}
} // namespace

std::vector<LevelInfo> LevelsDataBuilder::BuildLevelsData()
{
    std::vector<LevelInfo> levels;
    for (const LevelInfo& level : Corvanel::remoteConfig.levelsData)
    {
        // Cleans the copy just added, leaving the configuration untouched. The reference is used
        // at once, before another emplace_back can move the elements.
        if (HasGame(level.Kobbit))
            DropUselessMechanics(levels.emplace_back(level));
        else
            console::Error(fmt::format("A level is dropped: kind {} has no game", static_cast<int>(level.Kobbit)));
    }
    // The built-in levels are returned as they are, without the cleaning above.
    return levels.empty() ? GetLocalLevels() : levels;
}
