#include "engine/render/texture.hpp"

#include "engine/math/math.hpp"

#include <algorithm>
#include <utility>

Texture::Texture(int width, int height, Bytes pixels, TextureOptions options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options), _pixels(std::move(pixels))
{}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<Bytes()> paint, TextureOptions options)
{
    auto texture = std::make_shared<Texture>(width, height, Bytes{}, options);
    texture->_paint = std::move(paint);
    return texture;
}

const Texture::Bytes& Texture::Pixels() const
{
    if (const auto paint = std::exchange(_paint, nullptr))
        _pixels = paint();
    _pixels.resize(std::size_t(_width) * _height * (_options.distanceField ? 1 : 4));
    return _pixels;
}

Color Texture::At(int x, int y) const
{
    const Bytes& bytes = Pixels();
    const int index = Clamp(y, 0, _height - 1) * _width + Clamp(x, 0, _width - 1);
    if (_options.distanceField)
        return Color{}.WithAlpha(bytes[index] / 255.0f);
    const std::uint8_t* pixel = &bytes[index * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Texture::Bytes& Texture::EditPixels()
{
    Pixels();
    _edited = true;
    return _pixels;
}

TexturePtr ShadeTexture(int width, int height, std::function<Color(float u, float v)> colorAt, TextureOptions options)
{
    const auto paint = [=] {
        Texture::Bytes bytes;
        bytes.reserve(std::size_t(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const Color color = colorAt((x + 0.5f) / width, (y + 0.5f) / height);
                for (const float channel : {color.r, color.g, color.b, color.a})
                    bytes.push_back(std::uint8_t(Clamp01(channel) * 255.0f + 0.5f));
            }
        return bytes;
    };
    return Texture::Deferred(width, height, paint, options);
}
