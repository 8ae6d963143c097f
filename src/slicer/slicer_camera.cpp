/*
 * Moves the main camera after a target. Each value has a current and a wanted form: the setters
 * change the wanted one, which the update eases toward, while a preset sets both and so cuts at
 * once. A target must be set before the first update, and after ControllerInit, because its preset
 * arrives by message.
 */
#include "slicer/slicer_camera.hpp"

#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/tween/tween.hpp"

void SlicerCamera::ControllerInit()
{
    BaseMonoController::ControllerInit();
    Messenger::Subscribe<FailedSliceMessage, SliceCameraModeMessage>(*this);
    _mainCamera = Camera::Main();
}

void SlicerCamera::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    Messenger::Unsubscribe<FailedSliceMessage, SliceCameraModeMessage>(*this);
}

void SlicerCamera::SetTransformTarget(SceneObject& target)
{
    _target = target;
    Messenger::Send(SliceCameraModeMessage{0});
}

void SlicerCamera::ControllerUpdate()
{
    if (_pause)
        return;
    const float blend = frame::kRealDelta * 0.5f;
    _offset = Lerp(_offset, _changedOffset, blend);
    _rotation = Lerp(_rotation, Euler(_changedRotation), blend);
    _fov = Lerp(_fov, _changedFOV, blend);

    Vec3 position = TargetPosition() + _offset;
    // Only the drawn x is held back; the eased offset goes on changing underneath.
    if (_constraints.x == 1.0f)
        position.x = Object().Position().x;
    Object().SetPosition(position);
    Object().SetRotation(_rotation);
    _mainCamera->fieldOfView = _fov;
}

void SlicerCamera::OnMessage(const FailedSliceMessage&)
{
    // The update must stop, or it would overwrite the move and the shake below. The camera backs
    // off to 1.5 times its offset: (0, 4, -6) becomes (0, 6, -9).
    _pause = true;
    tween::Move(Object(), TargetPosition() + _offset * 1.5f, 0.5f);
    tween::ShakeRotation(Object(), Vec3{4.0f}, 0.5f, 90, 90.0f);
}

void SlicerCamera::OnMessage(const SliceCameraModeMessage& message)
{
    // Numbers out of range take the nearest preset: with 3 presets, 9 gives the last, index 2. At
    // least one must exist.
    const CameraSettings& preset = _cameraSettings.at(Clamp(message.Num, 0, int(_cameraSettings.size()) - 1));
    _offset = _changedOffset = preset.Position;
    _changedRotation = preset.Rotation;
    _rotation = Euler(preset.Rotation);
    _fov = _changedFOV = preset.Fov;
}
