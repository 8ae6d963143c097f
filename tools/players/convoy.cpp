#include "players/players.hpp"

namespace
{
constexpr Vec2 kOpenSky{0.12f, 0.8f};
constexpr int kMostMoves = 12;

void SitOutAd(Harness& game)
{
    game.Wait(0.3f);
    game.WaitUntil([] { return !FindObject("AdCard"); });
    game.Wait(1.8f); // the shop steps aside for a claim, and comes back
}

// Takes what the popups offer, as long as there are ads for it, and closes them.
void ClearPopups(Harness& game)
{
    for (int move = 0; move < kMostMoves && (game.Click("getCarButton") || game.Click("getButton")); ++move)
        SitOutAd(game);
    while (game.Click("closeButton"))
        game.Wait(0.6f);
}
} // namespace

// Rides for a while, and goes back to the levels.
void VisitConvoy(Harness& game)
{
    const Ref<SceneObject> hud = FindObject("MetaPlayLayout");
    game.Wait(1.8f);
    if (!hud)
        return;
    ClearPopups(game);
    game.Down(kOpenSky);
    game.Wait(3.0f);
    game.Up();
    for (int move = 0; move < kMostMoves && hud && !game.Click("backToGameButton"); ++move)
    {
        game.Wait(0.6f);
        ClearPopups(game);
    }
    game.WaitUntil([&] { return !hud; }, 2.0f);
}
