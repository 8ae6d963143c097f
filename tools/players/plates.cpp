/*
 * Finds a piece lying within 0.01 of the plate centre and taps the first circle it fits. Pieces
 * elsewhere are passed over, and if nothing fits the call returns without a move.
 */
#include "kobbits/plates/collect_slices.hpp"
#include "players/players.hpp"

// Taps a plate that the newest piece fits.
void PlayPlates(Harness& game)
{
    const std::vector<Ref<KobbitSlice>> pieces = FindComponents<KobbitSlice>();
    const auto plates = FindComponent<CollectSlices>();
    for (const Ref<KobbitSlice>& piece : pieces)
    {
        if (Distance(piece->Object().Position(), plates->_plateCenter->Position()) > 0.01f)
            continue;
        for (const Ref<KobbitCircle>& plate : plates->_kobbitCircles)
        {
            if (plate->Fits(*piece))
            {
                game.Tap(look::OnScreen(plate->Object()));
                return game.Wait(0.45f);
            }
        }
    }
}
