/*
 * Each call turns the first slice that is out of line with the top one and has finished its intro.
 */
#include "kobbits/pineapple/pineapple_object.hpp"
#include "players/players.hpp"

// Turns one slice after another to the side that the top one shows.
void PlayPineapple(Harness& game)
{
    const auto slices = FindComponent<PineappleObject>()->slices;
    for (const Ref<PineappleSliceObject>& slice : slices)
    {
        // For sides 0 to 5 this gives the short way round, from -2 to 3: a difference of 5 gives
        // 13 % 6 - 2 = -1, and 4 gives -2. The 8 keeps the left operand positive even for a
        // difference of -5.
        const int steps = (slice->GetSide() - slices.front()->GetSide() + 8) % 6 - 2;
        if (steps == 0 || !slice->IsIntroFinish())
            continue;
        const Vec2 middle = look::OnScreen(slice->Object().GetInChildren<PineappleSliceTrigger>()->Object());
        const Vec2 from = middle - Vec2{steps > 0 ? 0.15f : -0.15f, 0.0f};
        game.Drag(from, from + Vec2{float(steps) / 6.0f, 0.0f}, 0.4f);
        return game.Wait(0.4f);
    }
}
