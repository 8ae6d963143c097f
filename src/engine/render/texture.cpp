/*
 * Blends soft-edged shapes into one premultiplied pixel, and wraps a paint function in a square
 * texture without running it, so painting waits for the first draw.
 */
#include "engine/render/texture.hpp"

void Brush::Fill(float distance, Color color, float blur)
{
    const float edge = _pixelSize * 0.75f + blur;
    if (distance >= edge)
        return;
    const float alpha = color.a * SmoothStep(edge, -edge, distance);
    _color = color.WithAlpha(1.0f) * alpha + _color * (1.0f - alpha);
}

TexturePtr PaintTexture(int size, std::function<void(Brush&)> paint, bool repeats)
{
    return std::make_shared<Texture>(
        Texture{.width = size, .height = size, .repeats = repeats, .paint = std::move(paint)});
}
