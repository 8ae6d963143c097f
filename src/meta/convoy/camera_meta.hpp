#pragma once

#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

// Trails a car along x, at the height and depth where the scene put it.
class CameraMeta : public Component
{
public:
    // Empty outside the meta scene.
    static Ref<CameraMeta> Instance();

    void SetCameraPos(Vec3 target, bool isFast);
    void SetTarget(Ref<SceneObject> target, bool isFast);

    void ZoomOut() { ZoomTo(_fovMax, 1.0f); }

    void ZoomIn() { ZoomTo(_fovMin, 0.5f); }

    void ShowAllCars(int countCars) { ZoomTo(_fovShowCarsCurve(float(countCars)), 0.5f); }

    Ref<Camera> _camera;
    Curve _fovShowCarsCurve;

private:
    static constexpr float _fovMin = 55.0f;
    static constexpr float _fovMax = 70.0f;
    static inline Ref<CameraMeta> _instance;

    void OnWake() override;
    void OnUpdate() override;
    void ZoomTo(float fieldOfView, float seconds);

    Vec3 _cameraOriginalPos;
    float _cameraFOV = _fovMin;
    float _cameraLerpSpeed = 0.0f;
    bool _cameraCanMoveBack = true;
    Tween _switchTargetTween;
    Tween _zoomTween;
    Ref<SceneObject> _targetOld; // only during a switch
    Ref<SceneObject> _target;
};
