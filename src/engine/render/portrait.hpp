#pragma once

#include "engine/math/math.hpp"
#include "engine/render/texture.hpp"

class SceneObject;

struct PortraitOptions
{
    int width = 192;
    int height = 192;
    Vec3 viewAngles{10.0f, 0.0f, 0.0f}; // the camera's Euler angles; at zero it looks along +z
    float margin = 0.04f;               // kept clear on each side, as a share of the picture
    bool standsOnBottom = false;        // else it is centred
};

// A picture of a model on a transparent background, framed to fit. The template runs when the picture is first drawn,
// so it must capture by value; its objects never wake and are gone at once. Keep the result: each call is a new
// picture.
TexturePtr Portrait(std::function<void(SceneObject& root)> build, PortraitOptions options = {});
