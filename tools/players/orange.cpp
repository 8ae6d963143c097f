/*
 * Holds the finger on the pivot while the sphere collider is enabled, and otherwise strokes
 * downward.
 */
#include "kobbits/orange/orange_object.hpp"
#include "players/players.hpp"

void PlayOrange(Harness& game)
{
    const Ref<OrangeObject> orange = FindComponent<OrangeObject>();
    if (orange->sphereCollider->IsEnabled())
    {
        game.Down(look::OnScreen(*orange->pivot));
        // The hold ends when the orange is gone, its collider goes off or eight seconds pass.
        game.WaitUntil([&] { return !orange || !orange->sphereCollider->IsEnabled(); }, 8.0f);
        game.Up();
    }
    else
        game.Drag({0.5f, 0.6f}, {0.5f, 0.3f}, 0.35f);
    game.Wait(0.3f);
}
