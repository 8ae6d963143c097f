#pragma once

#include "engine/math/color.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct TextureOptions
{
    bool repeats = false;       // else the border pixels go on outside 0..1
    bool mipmaps = true;        // leave them out where the picture is never shown small: it draws faster
    bool distanceField = false; // one byte a pixel, 128 on the outline and more inside
};

// A picture. Pixels are RGBA bytes with straight alpha, the bottom row first; uv (0, 0) is the bottom left corner.
// Nothing reaches the graphics card until it is drawn. A sprite is simply a texture.
class Texture
{
public:
    using Bytes = std::vector<std::uint8_t>;

    // With no pixels it is transparent: a target for a camera, or an atlas to be filled.
    Texture(int width, int height, Bytes pixels = {}, TextureOptions options = {});

    // `paint` runs when the pixels are first needed, which in a run that draws nothing is never.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<Bytes()> paint,
                                             TextureOptions options = {});

    int Width() const { return _width; }

    int Height() const { return _height; }

    float Aspect() const { return float(_width) / float(_height); }

    const TextureOptions& Options() const { return _options; }

    const Bytes& Pixels() const;
    Color At(int x, int y) const;

    // The change shows when the texture is next drawn.
    Bytes& EditPixels();

private:
    friend struct GpuTexture;

    int _width;
    int _height;
    TextureOptions _options;
    mutable Bytes _pixels;
    mutable std::function<Bytes()> _paint;
    mutable std::shared_ptr<struct GpuTexture> _gpu;
    mutable bool _edited = false;
};

using TexturePtr = std::shared_ptr<const Texture>;

// A deferred texture from a function of uv, which is asked once for the centre of each pixel.
TexturePtr ShadeTexture(int width, int height, std::function<Color(float u, float v)> colorAt,
                        TextureOptions options = {});
