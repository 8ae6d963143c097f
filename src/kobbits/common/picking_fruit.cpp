/*
 * Turns presses into picked grains. PickGrains waits for a press, has CanPick judge it, and
 * returns once one grain, or a matching pair, has been let go. A press that doesn't fit releases
 * whatever was waiting and starts over.
 */
#include "kobbits/common/picking_fruit.hpp"

#include "core/messenger.hpp"
#include "kobbits/common/pointer.hpp"

#include <algorithm>

void PickingFruit::Report(std::string caption, TutorialLayoutObjectID hint) const
{
    Messenger::Send(StageProgressMessage{currentStage, countStagesAll, std::move(caption), hint});
}

bool PickingFruit::CanPick(const Ref<PickableGrain>& grain) const
{
    // Pressing the waiting grain again doesn't fit either, so that lets it go.
    return grain && (picked.empty() || (picked.front() != grain && picked.front()->SickType == grain->SickType));
}

Routine PickingFruit::PickGrains()
{
    picked.clear();
    Ref<PickableGrain> hinted;
    while (true)
    {
        co_await WaitUntil(pointer::WasPressed);
        const Ref<PickableGrain> grain = BadGrainUnderFinger();
        if (!CanPick(grain))
        {
            for (const Ref<PickableGrain>& each : std::exchange(picked, {}))
                each->CancleDelete();
            if (hinted)
                hinted->CancleDelete();
            // The press still counts for the rest of this frame, so without the wait the loop
            // would take it up again.
            co_await NextFrame();
            continue;
        }

        picked.push_back(grain);
        grain->ReadyDelete();
        co_await pointer::Release();
        if (!IsPairMode() || picked.size() == 2)
            co_return;

        Punch(*grain);
        grain->WaitDelete();
        hinted = PartnerOf(*grain);
        if (hinted)
            hinted->HintDelete();
    }
}
