/*
 * Places the gameplay camera and fits its lens to the part of the screen that the interface leaves
 * free. Setters store a distance, a lens angle or the covered edges, and OnUpdate eases the
 * position and the fit toward them. Frame is the one place that writes the lens, always starting
 * from lensFov, so the widening never builds on itself. A fixed pose stops the easing of the
 * position but not the fitting.
 */
#include "level/camera_object.hpp"

#include "engine/frame.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace
{
// Games keep their subject this many canvas units from the top and the bottom of a 9:16 screen.
constexpr float kFramedAspect = 9.0f / 16.0f;
constexpr float kFramedTop = 380.0f, kFramedBottom = 200.0f;
constexpr float kMargin = 30.0f; // between the subject and what covers the screen
constexpr float kEasing = 3.0f;  // a share of the way each second
} // namespace

// On a 9:20 screen with 350 and 170 units covered, the clear share is about 0.785 and asks for no
// widening, but the width asks for 0.5625 / 0.45 = 1.25, so the scale is 1.25 and the shift comes
// out at 0.
CameraObject::Fit CameraObject::FitFor(float aspect, float coveredTop, float coveredBottom)
{
    // Shares of the screen's height, which is 1215 units wide.
    const auto share = [](float units, float aspect) { return units * aspect / Canvas::kWidth; };
    const float framedTop = share(kFramedTop, kFramedAspect), framedBottom = share(kFramedBottom, kFramedAspect);
    const float top = share(coveredTop + kMargin, aspect), bottom = share(coveredBottom + kMargin, aspect);
    // The floor keeps the division below finite when the covers leave no room.
    const float clear = std::max(1.0f - top - bottom, 0.1f);
    const float scale = std::max({1.0f, (1.0f - framedTop - framedBottom) / clear, kFramedAspect / aspect});
    // Both terms are centres, in halves of the height from the middle: that of the clear band,
    // less that of the framed band once it has shrunk by the scale.
    return {scale, (bottom - top) - (framedBottom - framedTop) / scale};
}

void CameraObject::OnWake()
{
    Instance = this;
    originalPosition = Object().Position();
    originalFov = lensFov = camera->fieldOfView;
}

void CameraObject::OnUpdate()
{
    Frame(true);
    if (isOverrided)
        return;
    // A distance of 5 with factor 1 gives z of about -20.9.
    const Vec3 target{originalPosition.x, originalPosition.y + distY, distanceFactor * (distance * -1.5f * 2.7903376f)};
    Object().SetPosition(Lerp(Object().Position(), target, frame::Delta() * kEasing));
}

void CameraObject::Frame(bool isEased)
{
    const Fit wanted = isFitted ? FitFor(screen::Width() / screen::Height(), covered.x, covered.y) : Fit{};
    const float step = isEased ? std::min(frame::Delta() * kEasing, 1.0f) : 1.0f;
    fit = {Lerp(fit.scale, wanted.scale, step), Lerp(fit.shift, wanted.shift, step)};
    // The visible height grows with the tangent of the half angle, not with the angle: 60 degrees
    // at scale 1.25 becomes about 71.6, not 75.
    const float fov = 2.0f * std::atan(fit.scale * std::tan(lensFov * kDegToRad / 2.0f)) * kRadToDeg;
    camera->fieldOfView = fov;
    camera->lensShift = {0.0f, fit.shift};
    for (const Ref<Camera>& child : childCameras)
    {
        child->fieldOfView = fov;
        child->lensShift = camera->lensShift;
    }
}

void CameraObject::SetFov(float fov)
{
    lensFov = fov;
    Frame(false);
}

void CameraObject::KeepClear(float top, float bottom)
{
    covered = {top, bottom};
}

// Leaves originalPosition untouched, which is what RevertOriginalPositions goes back to. isFitted
// must be set before SetFov, which frames at once.
void CameraObject::SetNewOriginalPosition(Vec3 position, Vec3 rotation, float fov, bool isFittedPose)
{
    isOverrided = true;
    isFitted = isFittedPose;
    Object().SetPosition(position);
    Object().SetLocalEuler(rotation);
    SetFov(fov);
}

void CameraObject::RevertOriginalPositions()
{
    SetNewOriginalPosition(originalPosition, kZero, originalFov, true);
    isOverrided = false;
}

void CameraObject::UpdateKobbit(KobbitType kobbitType)
{
    const bool isWide = kobbitType == KOBBIT_CORN || kobbitType == LEVEL_COLLECT_SLICES;
    SetFov(isWide ? 60.0f : 17.0f);
    // tan 30° is about 3.9 times tan 8.5°, so a quarter of the distance shows nearly the same
    // height.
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
    Frame(false);
}

void CameraObject::Shake(float strenght, float time)
{
    if (!_shake.IsActive())
        _shake = tween::ShakePosition(Object(), Vec3{strenght}, time);
}
