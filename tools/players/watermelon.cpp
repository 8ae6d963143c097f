/*
 * Drags along the middle of the screen while the melon's animator is enabled, and otherwise taps
 * the seeds on each piece's current side.
 */
#include "kobbits/watermelon/watermelon.hpp"
#include "players/players.hpp"

void PlayWatermelon(Harness& game)
{
    const Ref<Watermelon> melon = FindComponent<Watermelon>();
    std::vector<Vec2> seeds;
    if (melon->_animator->IsEnabled())
        game.Drag({0.5f, 0.68f}, {0.5f, 0.3f}, 0.5f);
    else
    {
        for (const Ref<WatermelonPiece>& piece : melon->_pieces)
            for (const auto& seed :
                 piece->IsSecondSide() ? piece->_watermelonGrainsSide2 : piece->_watermelonGrainsSide1)
                seeds.push_back(look::OnScreen(seed->Object()));
    }
    // Tapping starts after all positions are gathered, so it cannot disturb the loops over the
    // seed lists.
    for (const Vec2 seed : seeds)
        game.Tap(seed);
    game.Wait(0.3f);
}
