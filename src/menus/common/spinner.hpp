#pragma once

#include "engine/frame.hpp"
#include "engine/scene/scene_object.hpp"

// Turns its object clockwise without end.
class Spinner : public Component
{
public:
    static inline float speed = 360.0f; // degrees a second

private:
    void OnUpdate() override { Object().Rotate({0.0f, 0.0f, -speed * frame::Delta()}); }
};
