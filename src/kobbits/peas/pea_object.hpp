#pragma once

#include "kobbits/peas/pea_grain_object.hpp"

#include <array>

// One pod: a leaf to peel and a column of peas. The level drives it; it reads no input.
class PeaObject : public Component
{
public:
    static constexpr int kSlots = 6;
    static constexpr int kMostBads = 5;

    void Init(int peaInd, bool isMatch2, int countBads);

    // `swipeY` is how far the finger rose since the last frame, in screen heights.
    void SwipeLeaf(float swipeY, bool isFingerDown);

    // Jolts the pod away from the pea.
    void Punch(const PeaGrainObject& grain);
    void DeleteGrain(PeaGrainObject& grain);
    void ReaspawnGrain(int ind);
    void Complete();

    const std::vector<Ref<PeaGrainObject>>& GrainSick() const { return grainsSick; }

    // False too while a slot waits for its new pea.
    bool IsEveryHealthyPeaPainted() const;

    int PeaInd = 0;
    bool IsStepLeafsComplete = false;

    Ref<SceneObject> top;             // wobbles
    Ref<SceneObject> centerOpenLeafs; // bends under the finger
    Ref<SceneObject> peaCenter;       // jolts
    Ref<SceneObject> rootBean;
    std::vector<Template<PeaGrainObject>> grainsPrefabs; // each places its pea in its slot
    std::vector<Ref<PeaGrainObject>> grains;
    Ref<Animator> peaCompleteAnimator;
    Ref<Animator> bananaLeafsAnimator;

private:
    void OnUpdate() override;
    void InitGrains(int indPea, bool isMatch2, int countBads);
    void PulseAtThreshold();
    Routine Co_OpenLeaf();

    std::vector<Ref<PeaGrainObject>> grainsSick;
    float swipeLeaf = 0.0f;
    Quat originalRotation;
    Vec3 originalPosition;
    std::array<bool, 6> isOpen{};
    float randX = 0.0f;
    bool isMouseDown = false;
    float timeLiaf = 0.0f;
    Tween tweenRot, tweenPos;
};
