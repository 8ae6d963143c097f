// A state machine whose states are objects, and whose transitions are asked for by calling a state's action.
#pragma once

#include "core/module.hpp"

#include <map>

using FSMDelegate = std::function<void()>;

class FSMStateBase : public Referable
{
public:
    void SetStateId(int id) { stateId = id; }

    int GetStateId() const { return stateId; }

    virtual void StateInit() = 0;

    virtual void StateTransitionIn() {}

    virtual void StateTransitionOut() = 0;

private:
    int stateId = 0;
};

class FSMController : public BaseController
{
public:
    void ControllerDestroy() override; // leaves no state

    // Initialises and numbers the state, and gives the action that enters it.
    FSMDelegate CreateStateAction(FSMStateBase& state);

    FSMDelegate DestroyStateAction(const FSMStateBase& state) const { return statesActions.at(state.GetStateId()); }

    // Asking for the current state does nothing; a reload needs ForceReloadState.
    void OnStateChanged(FSMStateBase& newState);
    void ForceReloadState();

    void SetFSMId(int id) { FSMId = id; }

    int GetFSMId() const { return FSMId; }

private:
    Ref<FSMStateBase> currentState;
    std::map<int, FSMDelegate> statesActions;
    int FSMId = 0;
};

// Makes and owns the machines.
class FSMModule : public BaseModule
{
public:
    void ModuleDestroy() override;

    FSMController& CreateFSMController();
    void DestroyFSMController(FSMController& fsmController);

private:
    std::vector<std::unique_ptr<FSMController>> fsmControllers;
    int controllersCounter = 0;
};
