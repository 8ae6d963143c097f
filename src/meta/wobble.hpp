#pragma once

#include "engine/tween/tween.hpp"

struct WobbleShape
{
    float first; // by how much it stretches and squashes, the first and the second time
    float second;
    float stepSeconds;
    float restSeconds;
    Ease restEase;
};

// Resets the object's scale, and has it stretch, squash, do both again and come to rest, for ever.
Sequence Wobble(SceneObject& object, const WobbleShape& shape);
