#include "slicer/track/track_parts.hpp"

#include "core/messenger.hpp"
#include "engine/animation/animator.hpp"
#include "slicer/body/slice_gameplay_controller.hpp"
#include "slicer/current_run.hpp"

void SliceFinishObject::SendCompleteEvent() const
{
    // A run ends once, and its springboard counts once, however often they are touched.
    const Ref<SliceGameplayController> run = FindComponent<SliceGameplayController>();
    if (run->HasEnded() || (run->IsJumping() && !isObstacle && !lastStep))
        return;
    if (isObstacle)
        Messenger::Send(FailedSliceMessage{});
    else
        Messenger::Send(EndSliceMessage{current_run::FinishType(), lastStep});
}

void RunningKobbit::OnContactBegin(Collider&)
{
    Object().Get<Animator>()->Play("Startled");
}
