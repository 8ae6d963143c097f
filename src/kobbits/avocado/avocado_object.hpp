#pragma once

#include "engine/tween/tween.hpp"
#include "kobbits/avocado/avocado_part.hpp"
#include "level/base_fruit.hpp"

// The avocado is cut open, its seed is pulled out, and both halves are sliced: all by dragging downward.
class AvocadoObject : public BaseFruit
{
public:
    static constexpr float AvocadoCameraDistance = 7.0f;
    static constexpr float SlicingCameraDistance = 10.0f;
    static constexpr float WinCameraDistance = 12.0f;

    using BaseFruit::InitFruit;
    void InitFruit(LevelInfo& level) override;

    Ref<SceneObject> _avocado; // gives way to the two parts when the slicing starts
    Ref<SceneObject> _avocadoSeedEffect;
    Ref<Animator> _avocadoAnimator;
    Ref<AvocadoPart> _upperPart, _lowerPart;

private:
    // Takes the finger's motion in screen heights, which is negative.
    using SwipeHandler = void (AvocadoObject::*)(float swipeY);

    void StartStage(Routine routine);
    Routine CheckSwipe(SwipeHandler onSwipe, bool isCanTap);

    void ResetTotalSwipe() { _totalSwipe = 0.0f; }

    void ProcessSwipeSeparatingTwoParts(float swipeY);
    void ShowCut(float amount);
    void Separate();
    void SeedExtraction(float swipeY);
    void PopSeed();
    void StartSlicingPartsStage();
    void SlicingParts(float swipeY);
    Routine Finish();
    void Buzz();

    RoutineHandle _current;
    float _totalSwipe = 0.0f;
    bool _isUpperPart = false;
    Tween _cornTween; // eases the seed after the finger
    bool isMouseDown = false;
};

AvocadoObject& BuildAvocado(SceneObject& root);
