#pragma once

#include "engine/math/geometry.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

// Looks along its object's forward axis. The oldest live one without a target texture draws the screen.
class Camera final : public Component
{
public:
    static Ref<Camera> Main();

    float Aspect() const;

    // Screen pixels, with the distance ahead of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
    Ray ScreenRay(Vec2 pixel) const;

    // From now on the camera draws into the returned texture, for each picture that shows it.
    TexturePtr RenderToTexture(int width, int height);

    // Adds what the camera sees to the list.
    View Gather(DrawList& list) const;

    float fieldOfView = 60.0f;             // vertical
    std::optional<float> orthographicSize; // half the height of the view; set, it replaces the perspective
    Vec2 lensShift{};                      // moves the whole picture, in halves of the screen's height; up is positive
    float nearPlane = 0.3f;
    float farPlane = 100.0f;
    LayerMask layers = kAllLayers;
    MaterialPtr sky;
    float fogStart = 1e8f;
    float fogEnd = 2e8f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    float HalfHeightAt(float distance) const;

    TexturePtr _target;
};
