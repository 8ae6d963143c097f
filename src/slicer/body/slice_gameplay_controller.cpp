/*
 * Runs the body through its phases and decides which parts work in each. A start message frees the
 * rigidbody and sets the move controller going; a failure or the simple finish goes through Halt,
 * which freezes the body and pauses input. The bomb finish only pauses steering, because its own
 * controller still needs the rigidbody and the pointer. Cutting is updated whether or not the run
 * is paused.
 */
#include "slicer/body/slice_gameplay_controller.hpp"

#include "app/services/ads_module.hpp"
#include "app/services/tamble_app.hpp"
#include "app/slice_game_variables.hpp"
#include "core/input/input_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "engine/physics/collider.hpp"

void SliceGameplayController::ControllerInit()
{
    BaseMonoController::ControllerInit();
    Modules::InputModule->SetPauseState(false);
    Messenger::Subscribe<StartSliceMessage, FailedSliceMessage, SliceSawModeMessage>(*this);
    slicerMoveController->ControllerInit();
    objectsSlicer->ControllerInit();
    // The body is held still until StartSliceMessage arrives.
    slicerRigidbody->isKinematic = true;
    ShowModel();
    input::SetMultiTouch(false);
}

void SliceGameplayController::ControllerUpdate()
{
    objectsSlicer->ControllerUpdate();
    if (!paused)
        slicerMoveController->ControllerUpdate();
}

void SliceGameplayController::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    slicerMoveController->ControllerDestroy();
    objectsSlicer->ControllerDestroy();
    Messenger::Unsubscribe<StartSliceMessage, FailedSliceMessage, SliceSawModeMessage>(*this);
}

void SliceGameplayController::OnMessage(const StartSliceMessage&)
{
    // A repeated start, or one after the run is over, changes nothing.
    if (_phase != Phase::Waiting)
        return;
    _phase = Phase::Running;
    paused = false;
    slicerMoveController->StartSlice();
    slicerRigidbody->isKinematic = false;
}

void SliceGameplayController::OnMessage(const FailedSliceMessage&)
{
    Halt();
    slicerMoveController->ForceStop();
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SLICE_PROGRESS_LAYOUT, false);
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SLICE_FAILED_LAYOUT, true);
    AdsModule::ShowInterstitial(TambleApp::AD_INTERSTITIAL_LEVEL_FAILED);
}

void SliceGameplayController::RunFinishState(bool onlyPauseController)
{
    paused = true;
    // The name must match kListenerId in slicer_move_controller.cpp, under which the listener was
    // added.
    Modules::InputModule->RemovePointerListener(slicerMoveController, "SlicerMoveController");
    if (onlyPauseController)
    {
        // Halt is skipped here, so the rigidbody stays dynamic and input stays live for the jump.
        _phase = Phase::Jumping;
        return slicerMoveController->FinishJump();
    }
    slicerMoveController->FinishStop();
    Halt();
}

void SliceGameplayController::Halt()
{
    EndRun();
    paused = true;
    slicerRigidbody->isKinematic = true;
    Modules::InputModule->SetPauseState(true);
}

void SliceGameplayController::OnTriggerEnter(Collider& other)
{
    // The finish can also be reported by ObjectsSlicer::Touch, when the blade reaches it before
    // the body does.
    if (const Ref<SliceFinishObject> finish = other.Object().Get<SliceFinishObject>())
        finish->SendCompleteEvent();
}

void SliceGameplayController::ShowModel()
{
    // SawModeNum doubles as the child index, so the order of the models under the holder matters.
    for (int i = 0; i < modelsHolder->ChildCount(); ++i)
        modelsHolder->Child(i).SetActive(i == SliceGameVariables::SawModeNum);
}
