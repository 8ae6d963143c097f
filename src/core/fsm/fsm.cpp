/*
 * Runs state machines in which each state is registered once and gets back an action that enters
 * it. Calling the action leads to OnStateChanged, which leaves the old state and enters the new
 * one. The module owns the machines and finds them by number.
 */
#include "core/fsm/fsm.hpp"

#include <algorithm>

void FSMController::ControllerDestroy()
{
    BaseController::ControllerDestroy();
    currentState = nullptr;
    statesActions.clear();
}

FSMDelegate FSMController::CreateStateAction(FSMStateBase& state)
{
    state.StateInit();
    // The table only grows until it is cleared whole, so its size is an unused number: 0, 1, 2 and
    // so on.
    state.SetStateId(static_cast<int>(statesActions.size()));
    return statesActions[state.GetStateId()] = [machine = Ref(this), target = Ref(state)] {
        machine->OnStateChanged(*target);
    };
}

void FSMController::OnStateChanged(FSMStateBase& newState)
{
    if (currentState && currentState->GetStateId() == newState.GetStateId())
        return;
    if (currentState)
        currentState->StateTransitionOut();
    // Set before entering, so a change requested inside StateTransitionIn leaves the new state,
    // not the old one.
    currentState = newState;
    newState.StateTransitionIn();
}

void FSMController::ForceReloadState()
{
    if (!currentState)
        return;
    currentState->StateTransitionOut();
    currentState->StateTransitionIn();
}

void FSMModule::ModuleDestroy()
{
    BaseModule::ModuleDestroy();
    for (const auto& machine : fsmControllers)
        machine->ControllerDestroy();
}

FSMController& FSMModule::CreateFSMController()
{
    FSMController& machine = *fsmControllers.emplace_back(std::make_unique<FSMController>());
    machine.ControllerInit();
    machine.SetFSMId(controllersCounter++);
    return machine;
}

void FSMModule::DestroyFSMController(FSMController& fsmController)
{
    const auto found = std::ranges::find(fsmControllers, fsmController.GetFSMId(), &FSMController::GetFSMId);
    if (found == fsmControllers.end())
        return;
    // Has to come before the erase, which frees the machine and leaves the caller's reference
    // dangling.
    fsmController.ControllerDestroy();
    fsmControllers.erase(found);
}
