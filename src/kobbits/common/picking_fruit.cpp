#include "kobbits/common/picking_fruit.hpp"

#include "core/input/input1.hpp"
#include "core/messenger.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>

bool PickingFruit::WasPressedInPlay()
{
    return input::WasPressed() && !Input1::IsPointerOverGameplayUI();
}

Ray PickingFruit::FingerRay()
{
    return Camera::Main()->ScreenRay(input::Position());
}

void PickingFruit::Report(std::string caption, TutorialLayoutObjectID hint) const
{
    Messenger::Send(StageProgressMessage{currentStage, countStagesAll, std::move(caption), hint});
}

bool PickingFruit::CanPick(const Ref<PickableGrain>& grain) const
{
    return grain && (picked.empty() || (picked.front() != grain && picked.front()->SickType == grain->SickType));
}

Routine PickingFruit::PickGrains()
{
    picked.clear();
    Ref<PickableGrain> hinted;
    while (true)
    {
        co_await WaitUntil(WasPressedInPlay);
        const Ref<PickableGrain> grain = BadGrainAlong(FingerRay());
        if (!CanPick(grain))
        {
            for (const Ref<PickableGrain>& each : std::exchange(picked, {}))
                each->CancleDelete();
            if (hinted)
                hinted->CancleDelete();
            co_await NextFrame();
            continue;
        }

        picked.push_back(grain);
        grain->ReadyDelete();
        co_await WaitUntil(input::WasReleased);
        if (!IsPairMode() || picked.size() == 2)
            co_return;

        Punch(*grain);
        grain->WaitDelete();
        hinted = PartnerOf(*grain);
        if (hinted)
            hinted->HintDelete();
    }
}
