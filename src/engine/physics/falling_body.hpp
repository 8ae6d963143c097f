#pragma once

#include "engine/scene/scene_object.hpp"

// A body of the picture plane: once it is no longer kinematic it falls, under its own gravity, and meets nothing.
class FallingBody : public Component
{
public:
    bool isKinematic = true;
    float gravity = -9.81f;
    Vec2 velocity;

private:
    void OnUpdate() override;
};
