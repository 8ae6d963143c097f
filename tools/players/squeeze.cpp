/*
 * Samples the glass twice per call to predict how much juice is still to land, and lifts the
 * finger once that suffices. It presses only if no press has been counted and the glass holds no
 * more than the least amount.
 */
#include "level/squeeze/squeeze_it.hpp"
#include "players/players.hpp"

// Holds until the juice that is still falling will reach the line.
void PlaySqueeze(Harness& game)
{
    constexpr float kGlance = 0.05f, kFall = 0.7f;
    const Ref<Glass> glass = FindComponent<Glass>();
    const float before = glass->Amount();
    game.Wait(kGlance);
    const Ref<SqueezeKobbit> kobbit = FindComponent<SqueezeKobbit>();
    if (!kobbit || !kobbit->IsInit)
        return;
    // A gain of 0.02 during the glance predicts 0.02 * 0.7 / 0.05 = 0.28 more.
    const float coming = (glass->Amount() - before) * kFall / kGlance;
    const bool isEnough = glass->Amount() + coming >= std::max(glass->Target() * 0.95f, Glass::kLeastJuice * 1.05f);
    if (game.IsDown() && isEnough)
        game.Up();
    else if (!game.IsDown() && glass->CountPress == 0 && glass->Amount() <= Glass::kLeastJuice)
    {
        game.Wait(0.1f);
        game.Down({0.5f, 0.45f});
    }
}
