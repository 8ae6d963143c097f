#pragma once

#include "engine/tween/tween.hpp"
#include "slicer/slice_messages.hpp"
#include "slicer/track/track_parts.hpp"

class SliceGameplayController;

// The cutting edge. The saw cuts a kobbit in two; the roller swallows it, grows, and takes its colour.
// Its object has its axle on y.
class ObjectsSlicer : public BaseMonoController
{
public:
    void ControllerUpdate() override;

    // With `force`, the kobbit goes even if the plane misses it.
    void SliceObject(const SceneObject& slicePoint, SceneObject& sliceObject, const MaterialPtr& fillMaterial,
                     const SliceKobbit& sliceKobbit, bool force);

    // From 0 for the smallest roller to 1 for the largest.
    float GetScaleProgress() const { return InverseLerp(_minScale, _maxScale, _scale); }

    void OnMessage(const SliceSawModeMessage&);

    void OnMessage(const EndSliceMessage&) { pauseSizeManipulation = true; }

    Template<> sliceFX;
    Template<> dropsFX;
    MaterialPtr _rollerMaterial;

private:
    static constexpr float _minScale = 0.2f;
    static constexpr float _maxScale = 1.5f;

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void Touch(SceneObject& object);
    void UpdateRollerSize();
    void TintRoller(Color color);

    Ref<SliceGameplayController> _sliceGameplayController;
    Tween _rollColorSeq;
    float _scale = 0.5f;
    float _widthScale = 0.5f;
    float _targetScale = 0.5f;
    float _scaleDownDelay = 0.1f;
    bool pauseSizeManipulation = false;
};
