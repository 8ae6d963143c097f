#pragma once

#include "slicer/screens/finish_layout_controller.hpp"
#include "slicer/slice_messages.hpp"

class SawSliceMenuModule;
class SliceColorSchemeSwitcherController;
class SliceFinishController;
class SliceGameplayController;
class SliceObjectsBuilder;
class SlicePrizesController;
class SlicerCamera;
class VisualDataModule;

enum SliceSceneState
{
    STATE_GAMEPLAY,
    STATE_BOMB_FINISH,
};

// The module of the runner's scene: it sets the run up, drives its controllers in a fixed order, and ends it.
class SawSlicerModule : public BaseMonoModule
{
public:
    void ModuleInit() override;
    void ModuleUpdate() override;
    void ModuleDestroy() override;

    void OnMessage(const EndSliceMessage& message);

    Ref<SawSliceMenuModule> sawSliceMenuModule;
    Ref<SliceGameplayController> slicerController;
    Ref<SliceObjectsBuilder> sliceObjectsBuilder;
    Ref<SliceFinishController> sliceFinishController;
    Ref<SlicerCamera> slicerCamera;
    Ref<SliceColorSchemeSwitcherController> sliceColorSchemeSwitcherController;
    Ref<SlicePrizesController> slicePrizesController;
    Ref<VisualDataModule> visualDataModule;

private:
    Routine PrepareKobbitsCulling();
    void StartBombFinish();
    void ShowEndAfter(float seconds);

    std::optional<FinishLayoutController> finishLayoutController; // from init to teardown
    SliceSceneState currentState = STATE_GAMEPLAY;
};

// Creates the runner's scene, but for its loading screen.
void BuildRunner();
