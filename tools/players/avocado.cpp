#include "players/players.hpp"

// Every stage is a downward stroke; once the upper half is sliced, the same stroke goes to the lower one.
void PlayAvocado(Harness& game)
{
    game.Drag({0.5f, 0.65f}, {0.5f, 0.42f}, 0.35f);
    game.Wait(0.1f);
}
