/*
 * Plays the two match-3D levels with one shared move: press a random fruit that has a plate, see
 * what was really picked up, carry it there and let go. The levels differ in how a plate is found
 * and in whether a plain tap may do instead of a drag.
 */
#include "level/match3d/pairs/match3d_merge.hpp"
#include "level/match3d/sorting/match3d_sorting.hpp"
#include "players/players.hpp"

namespace
{
using PlateFor = std::function<Ref<Match3dPlate>(const Match3dFruit&)>;

// Presses a fruit that has a plate. What comes up may be its neighbour, which is put aside if it has none.
void MoveOneFruit(Harness& game, Ref<Match3dField> field, const PlateFor& plateFor, bool mayTap)
{
    // Static, so the random choices carry on from one call to the next instead of repeating the
    // same first picks.
    static Rng whim;
    std::vector<Ref<Match3dFruit>> wanted;
    for (const Ref<Match3dFruit>& fruit : field->_fruits)
        if (fruit && fruit->IsEnabled() && plateFor(*fruit))
            wanted.push_back(fruit);
    if (wanted.empty())
        return game.Wait(0.3f);

    game.Down(look::OnScreen(wanted[whim.Int(0, static_cast<int>(wanted.size()))]->Object()));
    game.Wait(0.1f);
    // The field may have gone during the wait, and the held fruit need not be the one aimed at, so
    // its plate is worked out anew.
    if (const Ref<Match3dFruit> held = field ? field->_currentFruit : nullptr; held && held->IsEnabled())
    {
        const Ref<Match3dPlate> plate = plateFor(*held);
        // When taps are allowed and the draw is 0.5 or more, neither branch runs: the finger lifts
        // where it pressed, which makes the move a tap.
        if (!plate)
            game.MoveTo({whim.Float(0.15f, 0.85f), whim.Float(0.4f, 0.5f)}, 0.25f);
        else if (!mayTap || whim.Value() < 0.5f)
            game.MoveTo(look::OnScreen(plate->Object()), 0.35f);
        game.Wait(0.1f);
    }
    game.Up();
    game.Wait(0.25f);
}
} // namespace

void PlayPairs(Harness& game)
{
    const Ref<Match3dMerge> pairs = FindComponent<Match3dMerge>();
    const auto plateFor = [&](const Match3dFruit& fruit) {
        return pairs->_plateMerge->CheckFruit(fruit) ? pairs->_plateMerge : nullptr;
    };
    MoveOneFruit(game, pairs, plateFor, false);
}

void PlaySorting(Harness& game)
{
    const Ref<Match3dSorting> sorting = FindComponent<Match3dSorting>();
    const auto plateFor = [&](const Match3dFruit& fruit) { return sorting->GetRightPlate(fruit); };
    MoveOneFruit(game, sorting, plateFor, true);
}
