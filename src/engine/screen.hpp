// The area that the game is shown in, in pixels from its bottom left corner. Side bars are not part of it.
#pragma once

#include "engine/math/math.hpp"

namespace screen
{
Vec2 Size();
float Width();
float Height();

// For the platform, when the window changes.
void SetSize(int width, int height);
} // namespace screen
