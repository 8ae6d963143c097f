/*
 * Converts between world and screen, and gathers what a camera sees into a DrawList. HalfHeightAt
 * underlies the conversions and the projection, so perspective and orthographic views share the
 * same formulas. Enabled cameras sit in a LiveSet, where Main looks for one that has no target
 * texture. A camera with a target is drawn through the texture's render callback, which calls
 * Gather.
 */
#include "engine/render/camera.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/live_set.hpp"
#include "engine/screen.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace
{
bool IsOutside(const Bounds& bounds, const Mat4& worldToClip)
{
    // glm stores columns; transposing makes each row of the matrix available by index.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f})
        {
            const Vec4 plane = rows[3] + rows[axis] * side;
            // Takes the box's corner that reaches furthest along the plane's normal. With the
            // centre 3 behind the plane and a reach of 2, the sum is -1 and the box is out. A box
            // near a corner of the view may be kept though unseen.
            if (Dot(plane, bounds.Center()) + plane.w + Dot(glm::abs(Vec3(plane)), bounds.Extents()) < 0.0f)
                return true;
        }
    return false;
}
} // namespace

Ref<Camera> Camera::Main()
{
    Ref<Camera> main;
    LiveSet<Camera>::ForEach([&](Camera& camera) {
        if (!main && !camera._target)
            main = camera;
    });
    return main;
}

float Camera::Aspect() const
{
    return _target ? float(_target->width) / float(_target->height) : screen::Width() / screen::Height();
}

float Camera::HalfHeightAt(float distance) const
{
    // At 60 degrees and distance 10 this is 10 * tan(30°), about 5.77. An orthographic size
    // ignores the distance.
    return orthographicSize.value_or(distance * std::tan(fieldOfView * kDegToRad / 2.0f));
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Vec3 seen = Inverse(Object().Rotation()) * (point - Object().Position());
    // A point level with the camera would divide by zero. In perspective a point behind it comes
    // out mirrored, so callers should look at the sign of z.
    const float half = HalfHeightAt(seen.z != 0.0f ? seen.z : 1e-6f);
    return {screen::Size() / 2.0f + (Vec2(seen) / half + lensShift) * (screen::Height() / 2.0f), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const
{
    const Vec2 seen =
        ((pixel - screen::Size() / 2.0f) / (screen::Height() / 2.0f) - lensShift) * HalfHeightAt(distance);
    return Object().Position() + Object().Rotation() * Vec3(seen, distance);
}

Ray Camera::ScreenRay(Vec2 pixel) const
{
    // Two points on the same pixel give the direction, which suits both projections; orthographic
    // rays come out parallel.
    const Vec3 origin = ScreenToWorld(pixel, nearPlane);
    return {origin, Normalized(ScreenToWorld(pixel, farPlane) - origin)};
}

TexturePtr Camera::RenderToTexture(int width, int height)
{
    // The texture can outlive the camera, and then gives an empty View.
    const auto render = [camera = Ref(this)](DrawList& list) { return camera ? camera->Gather(list) : View{}; };
    return _target = std::make_shared<Texture>(Texture{.width = width, .height = height, .render = render});
}

View Camera::Gather(DrawList& list) const
{
    list.eyePosition = Object().DrawMatrix()[3];
    list.eyeRotation = Object().Rotation();
    // The window on the near plane moves against the picture. A left-handed frustum reads it the other way round.
    const float half = HalfHeightAt(nearPlane), right = half * Aspect();
    // With an orthographic half height of 4 and a shift of 0.5 up, the window runs from -6 to 2,
    // so height 0 lands three quarters up the picture.
    const Vec2 shift = lensShift * half * (orthographicSize ? -1.0f : 1.0f);
    const float left = -right + shift.x, bottom = -half + shift.y;
    const View view{glm::inverse(Compose(list.eyePosition, list.eyeRotation)),
                    orthographicSize ? glm::ortho(left, right + shift.x, bottom, half + shift.y, nearPlane, farPlane)
                                     : glm::frustum(left, right + shift.x, bottom, half + shift.y, nearPlane, farPlane),
                    sky, fogStart, fogEnd};
    const Mat4 worldToClip = view.projection * view.worldToView;
    LiveSet<Renderer>::ForEach([&](const Renderer& renderer) {
        if (layers.Has(renderer.Object().GetLayer()) && !IsOutside(renderer.WorldBounds(), worldToClip))
            renderer.Submit(list);
    });
    return view;
}

void Camera::OnEnable()
{
    LiveSet<Camera>::Add(this);
}

void Camera::OnDisable()
{
    LiveSet<Camera>::Remove(this);
}

void Camera::OnLateUpdate()
{
    // Marks the texture for drawing again, since the scene may have moved in this frame.
    if (_target)
        _target->isStale = true;
}
