// Draws the main camera's view and the interface over it. Drawing changes no game state.
#pragma once

#include <cstdint>
#include <string>

namespace render
{
struct Stats
{
    int triangles = 0;
    int drawCalls = 0;
};

// Both need a current OpenGL ES 3.0 context.
void Init();
void Shutdown();

enum class Purpose
{
    Play,
    Still, // drawn at twice the size and halved, however long that takes
};

// Draws a picture of the screen's size, off screen.
Stats DrawPicture(Purpose purpose = Purpose::Play);

// Copies the last picture to the middle of the window, between bars if that is wider or taller.
void Present(int windowWidth, int windowHeight);

// Waits until the last picture is really drawn, for timing it.
void Finish();

// Throws if the file cannot be written.
void SavePicture(const std::string& pngPath);
} // namespace render
