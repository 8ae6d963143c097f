#pragma once

#include "core/scenes/gameplay_scene_state.hpp"

// The state machine over the game's four scenes, bound to GameStateEvents.
class GameStatesModule : public BaseModule
{
public:
    void ModuleInit() override;
    void ModuleDestroy() override;

    void ForceReloadState() { gameStatesFSM->ForceReloadState(); }

    static bool IsGameplayState();
    static bool IsSawSlicerState();

    // Enters the state of the scene that is already active.
    static void RunCurrentGameState();

private:
    Ref<FSMModule> fsmModule;
    Ref<FSMController> gameStatesFSM;
    std::vector<std::unique_ptr<GameplaySceneState>> states;
};
