#pragma once

#include "core/input/listeners.hpp"
#include "core/module.hpp"
#include "engine/animation/animator.hpp"

// One panel of the rind, which follows a downward drag. It polls the pointer.
class GarnetLeaf : public Component, public IPointerListener
{
public:
    void StartLeafCleaning(std::function<void()> callback) { onCompleteLeaf = std::move(callback); }

    bool IsStarted() const { return onCompleteLeaf != nullptr; }

    void PointerDown(Vec2 position) override;
    void PointerStay(Vec2 position) override;

    void PointerUp(Vec2) override { isPress = false; }

    Ref<SceneObject> center; // tilts while the leaf is pulled
    Ref<Animator> animator;
    std::string animationStateName;
    float leafRotation = 0.0f; // the fruit's yaw at which it faces the player

private:
    void OnUpdate() override;
    void StateLeafUpdate(float delta);
    void Complete();

    float leafState = 0.0f;
    bool isPress = false;
    float lastPosY = 0.0f;
    std::function<void()> onCompleteLeaf;
};

// Peels the leaves in turn, and then drops them.
class GarnetLeavesState : public BaseMonoController
{
public:
    void ControllerInit() override;

    void DestroyLeaf() { Destroy(leavesParent); }

    std::vector<Ref<GarnetLeaf>> leaves;
    Ref<SceneObject> leavesParent;
    float startProgress = 0.0f;
    float fullProgress = 0.0f;
    std::function<void()> OnComplete;

private:
    void StartLeaf();
    void NextLeaf();
    Routine StateComplete();

    std::size_t currentLeaf = 0;
};
