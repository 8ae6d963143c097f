#include "players/players.hpp"

// One long pull opens the leaf in front; then the banana turns.
void PlayBanana(Harness& game)
{
    game.Drag({0.5f, 0.75f}, {0.5f, 0.15f}, 0.7f);
    game.Wait(0.4f);
}
