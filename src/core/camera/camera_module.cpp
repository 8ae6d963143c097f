/*
 * Moves and turns a camera by blending, on each update, from where it stands toward stored
 * targets; most setters only change a target or a speed, and the update does the motion. A
 * close-up takes over from ordinary movement and blends between two fixed poses saved when it
 * began. Separately, a component on the camera derives the field of view or orthographic size from
 * values captured as it wakes.
 */
#include "core/camera/camera_module.hpp"

#include "engine/frame.hpp"
#include "engine/math/rng.hpp"
#include "engine/tween/ease.hpp"

void CameraPositionController::ControllerUpdate()
{
    if (isCloseupMode)
        return UpdateCloseUp();

    // Ramps by a fixed step per update, whatever the frame time: going from 1 to 5 takes about 400
    // updates. It rises only if the step stays within the target, so after falling just below it
    // the speed rests there.
    if (currentMoveSpeed + moveSpeedStep <= cameraMoveSpeed)
        currentMoveSpeed += moveSpeedStep;
    else if (currentMoveSpeed > cameraMoveSpeed)
        currentMoveSpeed -= moveSpeedStep;

    Vec3 shake;
    if (shakingTime > 0.0f)
    {
        // The remaining time is also the strength, so the shake fades out: with 0.5 s left the
        // random offset is scaled by 0.2.
        shakingTime -= frame::Delta();
        shake = {rng::InCircle() * shakingTime * 0.4f, 0.0f};
    }

    SceneObject& object = cameraObject->Object();
    if (currentMoveType == MoveType::MOVE_STANDARD)
        return object.SetPosition(Lerp(object.Position(), position, currentMoveSpeed * frame::Delta()) + shake);
    // At 0.7 radians a second a full circle of radius 7 takes about 9 seconds, level with the
    // centre.
    angle += frame::Delta() * 0.7f;
    object.SetPosition(circleCenter + Vec3{std::sin(angle), 0.0f, std::cos(angle)} * 7.0f + shake);
}

void CameraPositionController::UpdateCloseUp()
{
    // Runs from 0 to 1 in 0.7 seconds, then stays at 1, so the final pose is applied again on each
    // later update.
    closeupProgress = Clamp01(closeupProgress + frame::Delta() / 0.7f);
    const float eased = Eased(Ease::InOutQuad, closeupProgress);
    cameraObject->Object().SetPosition(Lerp(position, closeupPosition, eased));
    cameraObject->Object().SetLocalRotation(Slerp(normalRotation, closeupRotation, eased));
    cameraObject->fieldOfView = Lerp(normalFov, closeupFov, eased);
}

void CameraPositionController::SetPosition(Vec3 cameraPosition, bool force)
{
    if (isCloseupMode)
        return;
    position = cameraPosition;
    if (force)
        cameraObject->Object().SetPosition(position);
}

void CameraPositionController::SetMoveSpeed(float speed, bool force)
{
    cameraMoveSpeed = speed;
    if (force)
        currentMoveSpeed = speed;
}

void CameraPositionController::SetCloseUpMode(Vec3 target)
{
    const SceneObject& object = cameraObject->Object();
    isCloseupMode = true;
    normalFov = cameraObject->fieldOfView;
    normalRotation = object.LocalRotation();
    // The blend starts where the camera really is, which may be short of the target it was easing
    // toward.
    position = object.Position();
    closeupPosition = target - object.Forward() * 19.0f + kUp * 4.0f;
    closeupRotation = Euler(5.0f, 0.0f, 0.0f) * normalRotation;
    // Left enabled, that component would overwrite the field of view that the close-up animates.
    if (const Ref<CameraConstantWidth> constantWidth = object.Get<CameraConstantWidth>())
        constantWidth->SetEnabled(false);
}

void CameraRotationController::ControllerUpdate()
{
    currentRotationSpeed += currentRotationSpeed < cameraRotateSpeed ? rotationSpeedStep : -rotationSpeedStep;
    if (rotationTarget)
        cameraTransform->SetRotation(
            Lerp(cameraTransform->Rotation(), LevelRotation(), currentRotationSpeed * frame::Delta()));
}

void CameraRotationController::SetRotationTarget(SceneObject& cameraRotationTarget, bool force)
{
    // Stored before the forced turn, because LevelRotation reads it.
    rotationTarget = cameraRotationTarget;
    if (force)
        cameraTransform->SetRotation(LevelRotation());
}

void CameraRotationController::SetRotationSpeed(float rotationSpeed, bool force)
{
    cameraRotateSpeed = rotationSpeed;
    if (force)
        currentRotationSpeed = rotationSpeed;
}

void CameraModule::ModuleInit()
{
    mainCamera = Camera::Main();
    positionController.emplace(*mainCamera).ControllerInit();
    BaseModule::ModuleInit();
}

float CameraConstantWidth::CalcVerticalFov(float fov, float aspect)
{
    // Scales the tangent of the half angle, not the angle: 90 degrees at aspect 0.5625 gives 1 /
    // 0.5625 = 1.78, so about 121 degrees.
    return 2.0f * std::atan(std::tan(fov * kDegToRad / 2.0f) / aspect) * kRadToDeg;
}

void CameraConstantWidth::OnWake()
{
    componentCamera = Object().Get<Camera>();
    initialSize = componentCamera->orthographicSize.value_or(0.0f);
    targetAspect = DefaultResolution.x / DefaultResolution.y;
    initialFov = componentCamera->fieldOfView;
    // The inverse aspect turns the same formula round, from vertical to horizontal.
    horizontalFov = CalcVerticalFov(initialFov, 1.0f / targetAspect);
}

void CameraConstantWidth::OnUpdate()
{
    Camera& camera = *componentCamera;
    // Height times aspect stays constant: a size of 5 set for 0.5625 becomes 5.625 at 0.5. In
    // perspective, a tablet goes 80% of the way back to the initial field of view.
    if (camera.orthographicSize)
        camera.orthographicSize = initialSize * targetAspect / camera.Aspect();
    else
        camera.fieldOfView =
            Lerp(CalcVerticalFov(horizontalFov, camera.Aspect()), initialFov, IsTablet() ? 0.8f : 0.0f);
}
