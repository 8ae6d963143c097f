#include "engine/render/camera.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/screen.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace
{
std::vector<Camera*> cameras;
} // namespace

Camera::Camera()
{
    cameras.push_back(this);
}

Camera::~Camera()
{
    std::erase(cameras, this);
}

Ref<Camera> Camera::Main()
{
    // Not IsLive: components that wake together with the camera must find it too.
    for (Camera* camera : cameras)
        if (camera->IsEnabled() && camera->Object().IsActive() && !camera->overlay && !camera->target)
            return camera;
    return {};
}

std::span<Camera* const> Camera::All()
{
    return cameras;
}

Vec2 Camera::PixelSize() const
{
    return target ? Vec2(target->Width(), target->Height()) : screen::Size();
}

float Camera::Aspect() const
{
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfViewAt(float distance) const
{
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const
{
    const Vec3 seen = Inverse(Object().Rotation()) * (worldPoint - Object().Position());
    const Vec2 half = HalfViewAt(seen.z);
    const Vec2 fromCenter = half.y == 0.0f ? Vec2{} : Vec2(seen) / half;
    return {(fromCenter * 0.5f + 0.5f) * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const
{
    const Vec2 fromCenter = Vec2(screenPoint) / PixelSize() * 2.0f - 1.0f;
    return Object().Position() + Object().Rotation() * Vec3(fromCenter * HalfViewAt(screenPoint.z), screenPoint.z);
}

Ray Camera::ScreenRay(Vec2 screenPoint) const
{
    const Vec3 origin = ScreenToWorld({screenPoint, nearPlane});
    return {origin, Normalized(ScreenToWorld({screenPoint, farPlane}) - origin)};
}

Mat4 Camera::Projection() const
{
    const Vec2 half = HalfViewAt(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
}
