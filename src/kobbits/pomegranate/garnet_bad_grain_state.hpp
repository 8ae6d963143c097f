#pragma once

#include "core/input/listeners.hpp"
#include "engine/tween/tween.hpp"
#include "kobbits/common/grain.hpp"
#include "level/base_fruit.hpp"
#include "level/effects/level_effects.hpp"

// A side of the fruit. Its bad seeds are dull until it faces the player; with groups, one tap removes a whole colour.
// Its seeds are its children, spread along its own y and z. It polls the pointer.
class GarnetBadGrainSegment : public BaseMonoController, public IPointerListener
{
public:
    void ControllerInit() override; // chooses the bad seeds
    void StartSegment(std::function<void()> callback, std::function<void()> disablingTutorial);
    void FindAllGrains();

    bool IsStarted() const { return isStarted; }

    Template<SelfDestroyParticleSystem> _jumpEffect;
    Ref<SceneObject> _center;
    float rotation = 0.0f;                       // the fruit's yaw at which it faces the player
    std::vector<MaterialPtr> _badGrainsMaterial; // by group
    MaterialPtr normalGrainMaterial, badGrainInactiveMaterial;
    int countGroups = 0;
    int countBads = 0; // in each group

private:
    void OnUpdate() override;
    void PointerDown(Vec2 position) override;

    void PointerStay(Vec2) override {}

    void PointerUp(Vec2) override;
    void Remove(Grain& grain);

    void MakeBad(Ref<Grain> grain);
    void SortCandidates();
    void ChooseGroups();
    Routine Hint();

    std::vector<Ref<Grain>> grains, grainPossibleBad, badGrains, _currentGrains;
    bool isStarted = false;
    std::function<void()> onCompleteSegment, _disablingTutorial;
    Tween _centerPunch;
};

// Turns to each segment in turn.
class GarnetBadGrainState : public BaseFruitState
{
public:
    void ControllerInit() override;
    void StartSegment();

    std::vector<Ref<GarnetBadGrainSegment>> segments;
    std::function<void()> OnComplete;
    float startProgress = 0.0f;
    float fullProgress = 0.0f;

private:
    void NextSegment();

    std::size_t currentSegment = 0;
};
