// The bomb finish: holding a finger speeds the body up the ramp, in the air it is a bomb, and a release explodes it.
#pragma once

#include "core/input/listeners.hpp"
#include "engine/physics/rigidbody.hpp"
#include "slicer/body/objects_slicer.hpp"

class FinishMoveController;

// Takes the body over from the run controller.
class SliceFinishController : public BaseMonoController
{
public:
    void RunFinishState();
    void ControllerUpdate() override;
    void ControllerDestroy() override;

    Ref<SceneObject> speedParticles;
    Ref<SceneObject> boomParticles;
    Ref<SceneObject> bomb;
    Ref<ObjectsSlicer> objectsSlicer;

private:
    Ref<FinishMoveController> finishMoveController;
};

class FinishMoveController : public BaseMonoController, public IPointerListener
{
public:
    void ControllerInit() override;
    void ControllerUpdate() override;
    void ControllerDestroy() override;

    void PointerDown(Vec2) override;
    void PointerStay(Vec2) override;
    void PointerUp(Vec2) override;

    bool IsAirborne() const { return speedGained; }

    Ref<SceneObject> target;

private:
    static constexpr float _speedMultiplierMin = 1.25f;
    static constexpr float _speedMultiplierMax = 1.56f;

    float HoldProgress() const { return InverseLerp(_speedMultiplierMin, _speedMultiplierMax, speedMultiplier); }

    void RideRamp(Vec3 normal);
    void TakeOff();
    void Explode();

    Ref<SliceFinishController> _finish;
    Ref<Rigidbody> slicerRigidbody;
    Tween _rampMove;
    float speedMultiplier = _speedMultiplierMin;
    Vec3 collisionNormal; // turned into the last step along the ramp
    bool speedGained = false;
    bool _isExplode = false;
};
