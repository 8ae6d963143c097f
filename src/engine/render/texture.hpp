#pragma once

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One pixel of a texture that is being painted. Shapes are laid over it from back to front.
class Brush
{
public:
    Brush(Vec2 position, float pixelSize) : p(position), _pixelSize(pixelSize) {}

    // Covers the pixel where a shape's signed distance is negative, with a smooth edge.
    void Fill(float distance, Color color, float blur = 0.0f);

    void Fill(Color color) { Fill(-1.0f, color); }

    Color Premultiplied() const { return _color; }

    const Vec2 p; // from -1 to 1 across the texture, with y up

private:
    float _pixelSize;
    Color _color{0.0f, 0.0f, 0.0f, 0.0f};
};

struct View;
class DrawList;

// A picture. It is painted or rendered when it is first drawn, so a game that draws nothing pays nothing.
struct Texture
{
    int width = 0;
    int height = 0;
    bool repeats = false;

    // One of these three gives the pixels.
    std::function<void(Brush&)> paint;
    std::function<View(DrawList&)> render;
    std::vector<std::uint8_t> distances; // one byte a pixel, 128 on the outline

    bool isStale = true; // set it to have the pixels made again
    std::shared_ptr<struct GpuTexture> gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

TexturePtr PaintTexture(int size, std::function<void(Brush&)> paint, bool repeats = false);
