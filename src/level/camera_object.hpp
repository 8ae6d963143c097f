#pragma once

#include "app/kobbit_type.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

// The gameplay scene's camera. It eases along one line of sight to the distance that a mini-game asks for, and then
// shows a height of about 1.25 times that distance at z = 0.
//
// A game frames its subject for a 9:16 screen, between the stage bar's caption and the banner. On any other screen,
// or under a screen that covers more, the camera widens its lens and moves the picture until that framing lies clear
// of what the interface covers, and no narrower than the screen.
class CameraObject : public Component
{
public:
    static inline Ref<CameraObject> Instance;

    // How the lens and the picture are fitted to the screen: `scale` times the height that the game framed, moved by
    // `shift` halves of the screen's height.
    struct Fit
    {
        float scale = 1.0f;
        float shift = 0.0f;
    };

    static Fit FitFor(float aspect, float coveredTop, float coveredBottom);

    // The canvas units that the showing screen covers at the top and at the bottom edge.
    void KeepClear(float top, float bottom);

    // A fixed pose, which holds until it is reverted. It is fitted to the screen only when asked.
    void SetNewOriginalPosition(Vec3 position, Vec3 rotation, float fov, bool isFitted = false);
    void RevertOriginalPositions();

    // Picks the lens for a kind of level.
    void UpdateKobbit(KobbitType kobbitType);

    void SetDistance(float newDistance); // and no vertical offset
    void SetDistance(float newDistance, float newDistY);
    void SetDistanceForce(float newDistance); // these two jump there
    void SetDistanceForce(float newDistance, float newDistY);

    void SetFovForce(float fov) { lensFov = fov; }

    // Ignored while a shake is running.
    void Shake(float strenght, float time);

    Ref<Camera> camera;
    std::vector<Ref<Camera>> childCameras;

private:
    void OnWake() override;
    void OnUpdate() override;
    void SetFov(float fov);
    void Frame(bool isEased);

    Vec3 originalPosition;
    float originalFov = 0.0f;
    float lensFov = 0.0f; // the game's, before the fit
    Vec2 covered;
    Fit fit;
    bool isFitted = true;
    float distance = 5.0f;
    float distY = 0.0f;
    float distanceFactor = 1.0f;
    bool isOverrided = false;
    Tween _shake;
};
