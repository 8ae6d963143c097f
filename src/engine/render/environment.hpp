#pragma once

#include "engine/render/material.hpp"

// What surrounds a scene. It belongs to the camera, and so goes with the scene.
struct Environment
{
    // A backdrop material that fills the view behind everything.
    MaterialPtr sky;

    // Between the two distances things take on the fog's colour and melt into the sky. No fog while the end is 0.
    Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
};
