#pragma once

#include "app/kobbit_type.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

// The gameplay scene's camera. It eases along one line of sight to the distance that a mini-game asks for, and then
// shows a height of about 1.25 times that distance at z = 0.
class CameraObject : public Component
{
public:
    static inline Ref<CameraObject> Instance;

    // A fixed pose, which holds until it is reverted.
    void SetNewOriginalPosition(Vec3 position, Vec3 rotation, float fov);
    void RevertOriginalPositions();

    // Picks the lens for a kind of level.
    void UpdateKobbit(KobbitType kobbitType);

    void SetDistance(float newDistance); // and no vertical offset
    void SetDistance(float newDistance, float newDistY);
    void SetDistanceForce(float newDistance); // these two jump there
    void SetDistanceForce(float newDistance, float newDistY);

    void SetFovForce(float fov) { camera->fieldOfView = fov; }

    // Ignored while a shake is running.
    void Shake(float strenght, float time);

    Ref<Camera> camera;
    std::vector<Ref<Camera>> childCameras;

private:
    void OnWake() override;
    void OnUpdate() override;
    void SetFov(float fov);

    Vec3 originalPosition;
    float originalFov = 0.0f;
    float distance = 5.0f;
    float distY = 0.0f;
    float distanceFactor = 1.0f;
    bool isOverrided = false;
    Tween _shake;
};
