// Drawing the scene. A run that never draws needs no graphics context and calls none of this.
#pragma once

#include "engine/render/texture.hpp"

namespace render
{
// In the window's pixels, from its bottom left corner.
struct Viewport
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Stats
{
    int triangles = 0;
    int drawCalls = 0;
};

// Call once an OpenGL ES 3.0 context is current. Its window needs neither depth nor multisampling.
void Init();

// Call before the context goes.
void Shutdown();
bool IsReady();

// Draws every camera and then the interface, at the screen's size, into a picture of the renderer's own. The second
// form also copies that into the window, with bars around it.
void DrawFrame();
void DrawFrame(Viewport viewport);

// Waits until the picture is complete, for timing.
void Finish();

// The last picture drawn.
Texture ReadPixels();
Stats LastFrameStats();
} // namespace render
