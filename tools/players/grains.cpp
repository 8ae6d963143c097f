// The broccoli and the pomegranate, which are played much alike.
#include "kobbits/broccoli/broccoli.hpp"
#include "kobbits/pomegranate/garnet.hpp"
#include "players/players.hpp"

namespace
{
// The bad seeds of a segment that is still to come take no taps, though they may stand nearest.
bool IsInPlay(const Grain& grain)
{
    const auto segment = grain.Object().Parent()->Get<GarnetBadGrainSegment>();
    const bool isWaiting = grain.isBadGrain && segment && !segment->IsStarted();
    return grain.Object().Get<Collider>()->IsEnabled() && !grain.isHappyGrain && !isWaiting;
}

// Taps a bad grain that can be reached, or else holds the finger on the nearest unpainted one.
void TendGrains(Harness& game)
{
    Ref<Grain> nearest;
    for (const Ref<Grain>& grain : FindComponents<Grain>())
        if (IsInPlay(*grain) && (!nearest || grain->Object().Position().z < nearest->Object().Position().z))
            nearest = grain;
    if (!nearest)
        return;
    const Vec2 point = look::OnScreen(nearest->Object());
    if (nearest->isBadGrain)
    {
        game.Tap(point);
        game.Wait(0.3f);
    }
    else if (game.IsDown())
        game.MoveTo(point, 0.08f);
    else
        game.Down(point);
}
} // namespace

void PlayBroccoli(Harness& game)
{
    TendGrains(game);
}

void PlayPomegranate(Harness& game)
{
    if (!FindComponent<GarnetLeavesState>()->leavesParent)
        return TendGrains(game);
    game.Wait(0.8f);
    game.Drag({0.5f, 0.7f}, {0.5f, 0.33f}, 0.7f);
}
