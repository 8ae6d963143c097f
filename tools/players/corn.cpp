#include "kobbits/corn/corn_object.hpp"
#include "players/players.hpp"

#include <algorithm>

namespace
{
void Peel(Harness& game)
{
    game.Drag({0.5f, 0.72f}, {0.5f, 0.18f}, 0.6f);
    game.Wait(0.5f);
}

// In the order of their types, which suits every rule.
void TapBadGrains(Harness& game, CornGrains bad)
{
    std::ranges::stable_sort(bad, {}, [](const Ref<CornGraneObject>& grain) { return grain->BadType; });
    game.Wait(0.7f); // the cob turns
    for (const Ref<CornGraneObject>& grain : bad)
        if (grain && !grain->IsDeleted())
        {
            game.Tap(look::OnScreen(grain->Object()));
            game.Wait(0.4f);
        }
    game.Wait(1.0f);
}

// Up and down the middle, at a pace that keeps out of step with the cob's spin.
void Rub(Harness& game)
{
    game.Down({0.5f, 0.76f});
    for (const float seconds : {0.9f, 1.3f, 0.7f, 1.1f})
    {
        game.MoveTo({0.5f, 0.12f}, seconds);
        game.MoveTo({0.5f, 0.8f}, seconds * 0.85f);
    }
    game.Up();
}
} // namespace

void PlayCorn(Harness& game)
{
    const Ref<CornObject> cob = FindComponent<CornObject>();
    const int side = cob->currentStage - (cob->IsLeafs() ? CornLeafsObject::kLeafCount : 0);
    if (side < 0)
        Peel(game);
    else if (cob->cornLeafsObject)
        game.Wait(0.2f); // the husk is falling
    else if (cob->CountBads() > 0 && side < CornObject::kSideCount)
    {
        CornGrains bad = cob->grainsSick[side];
        std::erase_if(bad, [](const Ref<CornGraneObject>& grain) { return !grain; });
        TapBadGrains(game, bad);
    }
    else
        Rub(game);
}
