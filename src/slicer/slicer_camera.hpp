#pragma once

#include "core/module.hpp"
#include "engine/render/camera.hpp"
#include "slicer/slice_messages.hpp"

struct CameraSettings
{
    Vec3 Position; // from the target
    Vec3 Rotation;
    float Fov;
};

// The chase camera, on the main camera's object. Its offset, rotation and field of view drift toward the wanted ones.
class SlicerCamera : public BaseMonoController
{
public:
    void ControllerInit() override;
    void ControllerUpdate() override;
    void ControllerDestroy() override;

    void SetTransformTarget(SceneObject& target); // and takes the first preset

    void SetOffset(Vec3 newOffset) { _changedOffset = newOffset; }

    void SetRotation(Vec3 changedRotation) { _changedRotation = changedRotation; }

    void SetConstraints(Vec3 constraints) { _constraints = constraints; } // x = 1 keeps the camera's own x

    void SetPause(bool pause) { _pause = pause; }

    void OnMessage(const FailedSliceMessage&);
    void OnMessage(const SliceCameraModeMessage& message);

    std::vector<CameraSettings> _cameraSettings;

private:
    // As it is drawn, so that the body does not tremble in the picture.
    Vec3 TargetPosition() const { return _target->DrawMatrix()[3]; }

    Ref<Camera> _mainCamera;
    Ref<SceneObject> _target;
    Vec3 _offset, _changedOffset;
    Quat _rotation;
    Vec3 _changedRotation;
    float _fov = 75.0f;
    float _changedFOV = 75.0f;
    Vec3 _constraints;
    bool _pause = false;
};
