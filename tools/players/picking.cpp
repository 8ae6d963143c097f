/*
 * Picks bad grains by tapping: one per call, or two of the same SickType in pair mode.
 */
#include "players/picking.hpp"

namespace
{
void TapGrain(Harness& game, const Ref<PickableGrain>& grain)
{
    // The first tap of a pair runs frames, so the second grain may be gone by its turn.
    if (grain)
        game.Tap(look::OnScreen(grain->Object()));
    game.Wait(0.45f); // until the jolt is over
}
} // namespace

void PickBadGrain(Harness& game, const PickingFruit& level, const std::vector<Ref<PickableGrain>>& bad)
{
    for (std::size_t first = 0; first < bad.size(); ++first)
    {
        if (!level.IsPairMode())
            return TapGrain(game, bad[first]);
        // Types 2, 1, 2 tap the first and third grains; with no two alike, nothing is tapped.
        for (std::size_t second = first + 1; second < bad.size(); ++second)
            if (bad[first]->SickType == bad[second]->SickType)
            {
                TapGrain(game, bad[first]);
                return TapGrain(game, bad[second]);
            }
    }
}
