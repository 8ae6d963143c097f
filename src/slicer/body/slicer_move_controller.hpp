#pragma once

#include "core/input/listeners.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/tween.hpp"
#include "slicer/track/track_parts.hpp"

class ObjectsSlicer;

// Drives the body forward and steers it by the finger. Both are tweens on the physics step, replaced every frame.
class SlicerMoveController : public BaseMonoController, public IPointerListener
{
public:
    static constexpr float minXMovement = -0.7f;
    static constexpr float maxXMovement = 0.7f;

    // The configured one, kept above zero. A larger one makes the body slower.
    static float SawSpeedMultiplier();

    void ControllerInit() override;
    void ControllerUpdate() override;
    void ControllerDestroy() override;

    void StartSlice();
    void FinishStop(); // and lets kobbits rain
    void FinishJump(); // glides to the middle of the springboard
    void ForceStop();

    void PointerDown(Vec2 position) override;
    void PointerStay(Vec2 position) override;

    void PointerUp(Vec2) override {}

    float SteeringTarget() const { return sawPosition.x; }

    Ref<Rigidbody> slicerRigidbody;
    Ref<SceneObject> modelsHolder;
    std::vector<SliceKobbitTemplate> _sliceKobbits; // for the rain

private:
    void OnUpdate() override; // spins and leans
    Routine CheckProgress();
    Routine RainKobbits();
    float StopAtWall(float target) const;

    float sensitivityMultiplier = 0.4f;
    float normalizationOffset = 0.0f; // the pointer's last x
    Vec3 sawPosition;
    float _startMul = 0.0f;
    Tween _moveXSeq, _moveZSeq;
    Vec3 _prevPos;
    bool _isFinish = false;
    Ref<ObjectsSlicer> _slicer;
};
