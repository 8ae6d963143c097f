#pragma once

#include "kobbits/corn/corn_grane_object.hpp"

// The gas burner. It circles the cob with its right axis pointing outward, and pops what its flame reaches.
class CornFlame : public Component
{
public:
    static constexpr float kFlameDrop = 0.6f; // for each unit toward the cob

    void Enable();  // drops in
    void Disable(); // rises, and is gone

    void StartFire() { MoveBody(kZero); }

    void EndFire() { MoveBody(kRight); }

    // Moves around the cob by x and along it by y, and pops at most one grain.
    void Swipe(Vec3 swipePos);

    Ref<SceneObject> _center;
    float _distance = 1.5f;
    Vec2 _clampHeight; // low and high, in the world
    float _clampZ = 0.0f;
    Ref<SceneObject> _body;
    CornGrains _grains; // still to pop
    std::function<void()> onFinish;

private:
    void MoveBody(Vec3 to);
    void PlaceToward(Vec3 point);
    Ref<CornGraneObject> GrainInFlame() const;

    bool _isStarted = false;
};
