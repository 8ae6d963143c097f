#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

// Secondary motion: the object leans as if a weight at its tip were held by a spring, so it lags and wobbles when its
// parent speeds up, brakes or turns. It owns its object's local rotation, so clips pose the parent or a child. Nest
// several for a floppy chain.
class SpringBone : public Component
{
public:
    Vec3 tip = kUp;         // where the weight rests, in local space
    float frequency = 2.5f; // wobbles a second
    float damping = 0.25f;  // 1 settles without a wobble
    float maxAngle = 25.0f;

protected:
    void OnWake() override;

    void OnEnable() override { _framesSeen = 0; }

private:
    void OnLateUpdate() override;

    Quat _rest;
    Vec3 _anchor; // the tip's resting place in the world, last frame
    Vec3 _anchorVelocity;
    Vec3 _offset; // of the weight from the anchor
    Vec3 _offsetVelocity;
    int _framesSeen = 0;
};
