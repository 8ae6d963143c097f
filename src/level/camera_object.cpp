#include "level/camera_object.hpp"

#include "engine/frame.hpp"

void CameraObject::OnWake()
{
    Instance = this;
    originalPosition = Object().Position();
    originalFov = camera->fieldOfView;
}

void CameraObject::OnUpdate()
{
    if (isOverrided)
        return;
    const Vec3 target{originalPosition.x, originalPosition.y + distY, distanceFactor * (distance * -1.5f * 2.7903376f)};
    Object().SetPosition(Lerp(Object().Position(), target, frame::Delta() * 3.0f));
    SetFov(camera->fieldOfView);
}

void CameraObject::SetFov(float fov)
{
    camera->fieldOfView = fov;
    for (const Ref<Camera>& child : childCameras)
        child->fieldOfView = fov;
}

void CameraObject::SetNewOriginalPosition(Vec3 position, Vec3 rotation, float fov)
{
    isOverrided = true;
    Object().SetPosition(position);
    Object().SetLocalEuler(rotation);
    SetFov(fov);
}

void CameraObject::RevertOriginalPositions()
{
    SetNewOriginalPosition(originalPosition, kZero, originalFov);
    isOverrided = false;
}

void CameraObject::UpdateKobbit(KobbitType kobbitType)
{
    const bool isWide = kobbitType == KOBBIT_CORN || kobbitType == LEVEL_COLLECT_SLICES;
    camera->fieldOfView = isWide ? 60.0f : 17.0f;
    distanceFactor = isWide ? 0.25f : 1.0f;
}

void CameraObject::SetDistance(float newDistance)
{
    distance = newDistance;
    distY = 0.0f;
}

void CameraObject::SetDistance(float newDistance, float newDistY)
{
    _shake.Kill();
    distance = newDistance;
    distY = newDistY;
}

void CameraObject::SetDistanceForce(float newDistance)
{
    _shake.Kill();
    SetDistanceForce(newDistance, distY);
}

void CameraObject::SetDistanceForce(float newDistance, float newDistY)
{
    distance = newDistance;
    distY = newDistY;
    Object().SetPosition({Vec2(originalPosition), distance * -1.5f * 2.79f * distanceFactor});
}

void CameraObject::Shake(float strenght, float time)
{
    if (!_shake.IsActive())
        _shake = tween::ShakePosition(Object(), Vec3{strenght}, time);
}
