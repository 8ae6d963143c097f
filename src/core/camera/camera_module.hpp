// A general-purpose camera rig. The levels have their own camera, so start-up does not create this one.
#pragma once

#include "core/module.hpp"
#include "engine/render/camera.hpp"

// Chooses how the position controller moves outside a close-up: easing toward the set position, or
// circling a centre and ignoring that position.
enum class MoveType
{
    MOVE_STANDARD,
    MOVE_CIRCULATED,
};

// Eases the camera toward a position, circles, shakes, or zooms into a close-up that it never leaves.
class CameraPositionController : public BaseController
{
public:
    // Starting with the camera's own position as the target keeps it still until another is set.
    explicit CameraPositionController(Camera& camera) : cameraObject(camera), position(camera.Object().Position()) {}

    void ControllerUpdate() override;

    Vec3 GetPosition() const { return position; }

    // Ignored during a close-up, whose starting point is held in the same field. With `force` the
    // camera also jumps there at once instead of easing.
    void SetPosition(Vec3 cameraPosition, bool force);
    // Without `force` the speed in use climbs or falls to the new one step by step.
    void SetMoveSpeed(float speed, bool force);

    void SetMoveType(MoveType moveType) { currentMoveType = moveType; }

    void SetCircleCenter(Vec3 center) { circleCenter = center; }

    // The longer time wins: asking for 0.2 s while 0.5 s remain changes nothing.
    void SetShakeTime(float time) { shakingTime = std::max(shakingTime, time); }

    void SetCloseUpMode(Vec3 target);

private:
    static constexpr float moveSpeedStep = 0.01f;
    static constexpr float closeupFov = 45.0f;

    void UpdateCloseUp();

    Ref<Camera> cameraObject;
    MoveType currentMoveType = MoveType::MOVE_STANDARD;
    // The speed in use, which follows cameraMoveSpeed. Multiplied by the frame time, it gives the
    // share of the remaining distance covered in an update.
    float currentMoveSpeed = 1.0f;
    float cameraMoveSpeed = 5.0f;
    // The target of standard movement; once a close-up begins, the point it blends from.
    Vec3 position;
    float shakingTime = 0.0f;
    float angle = 0.0f; // radians
    Vec3 circleCenter;
    bool isCloseupMode = false;
    float closeupProgress = 0.0f;
    Vec3 closeupPosition;
    Quat normalRotation, closeupRotation;
    float normalFov = 0.0f;
};

// Pitches the camera toward an object.
class CameraRotationController : public BaseController
{
public:
    explicit CameraRotationController(SceneObject& camera) : cameraTransform(camera) {}

    void ControllerUpdate() override;

    void SetRotationTarget(SceneObject& cameraRotationTarget, bool force);
    void SetRotationSpeed(float rotationSpeed, bool force);

    // Needs a rotation target, since it reads the target's position.
    Quat EvalRotation() const { return LookRotation(rotationTarget->Position() - cameraTransform->Position()); }

private:
    static constexpr float rotationSpeedStep = 0.01f;

    // Zeroes the turn about the vertical axis and keeps the rest: angles of (20, 35, 0) become
    // (20, 0, 0).
    Quat LevelRotation() const { return Euler(ToEuler(EvalRotation()) * Vec3{1.0f, 0.0f, 1.0f}); }

    Ref<SceneObject> cameraTransform;
    Ref<SceneObject> rotationTarget;
    float cameraRotateSpeed = 5.0f;
    float currentRotationSpeed = 1.0f;
};

// Passes calls on to a position controller for the main camera. ModuleInit has to run first,
// because the controller does not exist until then and the other methods use it unchecked.
class CameraModule : public BaseModule
{
public:
    void ModuleInit() override;

    void ModuleUpdate() override { positionController->ControllerUpdate(); }

    Vec3 GetPosition() const { return positionController->GetPosition(); }

    void SetPosition(Vec3 cameraPosition, bool force) { positionController->SetPosition(cameraPosition, force); }

    void SetMoveSpeed(float speed, bool force) { positionController->SetMoveSpeed(speed, force); }

    void SetMoveType(MoveType moveType) { positionController->SetMoveType(moveType); }

    void SetCircleCenter(Vec3 center) { positionController->SetCircleCenter(center); }

    void SetShakeTime(float time) { positionController->SetShakeTime(time); }

    void SetCloseUpMode(Vec3 target) { positionController->SetCloseUpMode(target); }

    float GetFOV() const { return mainCamera->fieldOfView; }

    // Lasts only until something else writes the field of view, as a close-up or an enabled
    // CameraConstantWidth on that camera does at each update.
    void SetFOV(float fov) { mainCamera->fieldOfView = fov; }

    // Installs a new sky material instead of recolouring the current one.
    void SetColor(Color color) { mainCamera->sky = Share(Material{.shading = Shading::Sky, .diffuse = color}); }

private:
    Ref<Camera> mainCamera;
    std::optional<CameraPositionController> positionController;
};

// Keeps the width of its camera's view the same on any shape of screen.
class CameraConstantWidth : public Component
{
public:
    // Takes and returns degrees; `aspect` is width over height and must not be zero.
    static float CalcVerticalFov(float fov, float aspect);

    // The default 720 by 1280 gives 0.5625, below the limit; a 3 by 4 screen gives 0.75, above it.
    bool IsTablet() const { return Camera::Main()->Aspect() > 0.65f; }

    // Read once, in OnWake, so a later change has no effect on the view.
    Vec2 DefaultResolution{720.0f, 1280.0f};

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<Camera> componentCamera;
    // Stays 0 for a perspective camera, where only the field of view is adjusted.
    float initialSize = 0.0f;
    float targetAspect = 0.0f;
    float initialFov = 0.0f;
    float horizontalFov = 0.0f;
};
