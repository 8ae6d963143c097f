#pragma once

#include "engine/math/geometry.hpp"
#include "engine/render/environment.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer.hpp"

#include <span>

// Looks along its object's forward axis. Screen points are pixels from the bottom left.
class Camera final : public Component
{
public:
    Camera();
    ~Camera() override;

    // The oldest active camera that is no overlay and draws to the screen; empty when there is none.
    static Ref<Camera> Main();

    // Active or not, oldest first.
    static std::span<Camera* const> All();

    float fieldOfView = 60.0f; // vertical
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the height in view
    float nearPlane = 0.3f;
    float farPlane = 200.0f;
    LayerMask visibleLayers = kAllLayers;

    Color backgroundColor; // where there is no sky or backdrop
    Environment environment;

    // An overlay has no background: it draws over the main camera's picture.
    bool overlay = false;

    // When set, the camera draws into this texture and not to the screen.
    TexturePtr target;

    Vec2 PixelSize() const;
    float Aspect() const; // width / height

    // The z of a screen point is its distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;

    // Starts on the near plane.
    Ray ScreenRay(Vec2 screenPoint) const;

    Mat4 Projection() const;

private:
    Vec2 HalfViewAt(float distance) const;
};
