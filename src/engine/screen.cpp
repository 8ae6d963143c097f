/*
 * Holds the size in pixels, which starts at 540 by 960 and is kept at 1 or more.
 */
#include "engine/screen.hpp"

#include <algorithm>

namespace screen
{
namespace
{
Vec2 size{540.0f, 960.0f};
}

Vec2 Size()
{
    return size;
}

float Width()
{
    return size.x;
}

float Height()
{
    return size.y;
}

void SetSize(int width, int height)
{
    size = Vec2(std::max(width, 1), std::max(height, 1));
}
} // namespace screen
