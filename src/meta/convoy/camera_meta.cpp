/*
 * Keeps the camera behind a target as it moves along x. OnUpdate follows the current target,
 * except while SetTarget blends from the old one to the new; then the tween drives SetCameraPos
 * instead.
 */
#include "meta/convoy/camera_meta.hpp"

#include "app/corvanel/corvanel.hpp"
#include "engine/frame.hpp"

namespace
{
constexpr float kDistanceBehind = 24.0f;
constexpr float kMostLag = 6.0f;
constexpr float kSwitchSeconds = 0.5f;
} // namespace

Ref<CameraMeta> CameraMeta::Instance()
{
    // Finds the component when asked before OnWake has run.
    if (!_instance)
        _instance = FindComponent<CameraMeta>();
    return _instance;
}

void CameraMeta::OnWake()
{
    _instance = this;
    _cameraCanMoveBack = Corvanel::remoteConfig.cameraCanMoveBack == 1;
    _cameraLerpSpeed = Corvanel::remoteConfig.cameraLerpSpeed;
    _cameraOriginalPos = Object().Position();
}

void CameraMeta::OnUpdate()
{
    if (!_targetOld && _target)
        SetCameraPos(_target->Position(), false);
}

void CameraMeta::SetCameraPos(Vec3 target, bool isFast)
{
    const Vec3 goal{target.x - kDistanceBehind, _cameraOriginalPos.y, _cameraOriginalPos.z};
    const Vec3 eased = Lerp(Object().Position(), goal, _cameraLerpSpeed * frame::Delta());
    _camera->fieldOfView = _cameraFOV;
    if (_cameraCanMoveBack)
    {
        Vec3 position = isFast ? goal : eased;
        // The easing may trail by 6 at most: for a target at x = 100 the goal is 76, and the
        // camera stays within 70 to 82.
        position.x = Clamp(position.x, goal.x - kMostLag, goal.x + kMostLag);
        Object().SetPosition(position);
        Object().LookAt(target);
    }
    else if (Object().Position().x < goal.x)
        Object().SetPosition(eased);
}

void CameraMeta::SetTarget(Ref<SceneObject> target, bool isFast)
{
    _switchTargetTween.Kill();
    // An empty old target means no blend, so OnUpdate takes over at once.
    _targetOld = isFast ? Ref<SceneObject>() : _target;
    _target = target;
    if (!_targetOld || !_target)
        return;
    const auto follow = [this, start = _targetOld->Position()](float t) {
        if (_target)
            SetCameraPos(Lerp(start, _target->Position(), t), false);
    };
    _switchTargetTween =
        tween::Value(*this, 0.0f, 1.0f, kSwitchSeconds, follow).OnComplete([this] { _targetOld = {}; });
}

void CameraMeta::ZoomTo(float fieldOfView, float seconds)
{
    _zoomTween.Kill();
    // Changes the stored field of view, which reaches the camera at the next SetCameraPos.
    _zoomTween = tween::Field(*this, _cameraFOV, fieldOfView, seconds).With(Ease::OutSine);
}
