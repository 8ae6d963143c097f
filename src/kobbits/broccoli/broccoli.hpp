// Broccoli: tap the sick buds off each side in turn, then paint the spinning crown.
#pragma once

#include "core/input/listeners.hpp"
#include "engine/tween/tween.hpp"
#include "kobbits/common/grain.hpp"
#include "level/base_fruit.hpp"

// BuildBroccoli sets grainsHolder, rotations, stagesCount and normalGrainMaterial only after
// adding this component, so they can be relied on once the build is over and not before.
class BroccoliBadGrainState : public BaseMonoController, public IPointerListener
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    void PointerDown(Vec2 position) override;

    void PointerStay(Vec2) override {}

    void PointerUp(Vec2) override;

    // Holds a single callback: a second call replaces the first.
    void OnComplete(std::function<void()> action) { completeAction = std::move(action); }

    Ref<SceneObject> grainsHolder;
    // The index is the stage number. BuildBroccoli enters 0, 120 and 240 degrees, and the buds of
    // the third side carry stage 2.
    std::vector<float> rotations; // the yaw that shows each side; each needs a bad bud
    // Equals rotations.size(), so the stages run from 0 to stagesCount - 1.
    int stagesCount = 0;
    MaterialPtr normalGrainMaterial;
    float paintCoeff = 0.0f;

private:
    void OnDestroy() override { ControllerDestroy(); }

    void InitGrains();
    void InitFruitStage(int stageIndex);
    void CheckStageComplete();

    std::function<void()> completeAction;
    int currentStageIndex = 0;
    std::vector<Ref<Grain>> stageBadGrains;
    Ref<Grain> currenctBadGrain;
    int progressCounter = 0;
    int currentProgress = 0;
    Tween impactTween;
};

// Follows a held finger: press and release do nothing, and PointerStay gets the position.
class BroccoliPaintState : public BaseMonoController, public IPointerListener
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    void PointerDown(Vec2) override {}

    void PointerStay(Vec2 position) override;

    void PointerUp(Vec2) override {}

    // Paints what is left, from the bottom up.
    void PaintLastGrains() { StartRoutine(PaintingLast()); }

    MaterialPtr happyGrainMaterial;
    float paintCoef = 0.0f;
    std::function<void()> OnComplete;

private:
    void OnDestroy() override { ControllerDestroy(); }

    std::vector<Ref<Grain>> HealthyGrains() const;
    void RunPainting();
    void PaintGrain(Grain& grain);
    Routine PaintingLast();

    std::vector<Ref<Grain>> grains;
    bool eventSent = false;
};

class Broccoli : public BaseFruit
{
public:
    void InitFruit(LevelInfo& level) override;

    // Ends the tapping state while its object still lives. Its OnDestroy calls ControllerDestroy
    // again later, so that method has to bear being run twice.
    void OnComplete() override { broccoliBadGrainState->ControllerDestroy(); }

    // Both states sit on the body, a child of the object that holds this component.
    Ref<BroccoliBadGrainState> broccoliBadGrainState;
    Ref<BroccoliPaintState> broccoliPaintState;

private:
    void RunPaintState();
    void CompleteFruit();

    bool _isComplete = false;
};

BaseFruit& BuildBroccoli(SceneObject& root);
