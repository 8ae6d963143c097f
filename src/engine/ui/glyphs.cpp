/*
 * Turns the letters of the built-in font and icon functions into cells of one distance-field
 * texture. Letter and OfIcon look in a cache first; on a miss the distances are worked out and
 * Store packs them into the atlas, where they stay. The face, the shelf position and the caches
 * are shared and have no lock, so calls must come from one thread.
 */
#include "engine/ui/glyphs.hpp"

#include "engine/built_in.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace glyphs
{
namespace
{
// In pixels of the atlas.
constexpr int kAtlasSize = 1024;
constexpr int kEm = 64;
constexpr int kSpread = 12;
constexpr int kIconRadius = 32;

FT_Face Face()
{
    // FreeType reads the font in place, so the bytes must stay valid as long as the face, which is
    // never released.
    static FT_Library library = nullptr;
    static FT_Face face = nullptr;
    const auto font = built_in::Font();
    if (!face &&
        (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, font.data(), FT_Long(font.size()), 0, &face) ||
         FT_Set_Pixel_Sizes(face, 0, kEm)))
        throw std::runtime_error("The built-in font cannot be read");
    return face;
}

// Puts a cell on the next free shelf. `distance` is in pixels, by the cell's own pixel. A full atlas gives no cell.
Glyph Store(int width, int height, Vec2 center, float pixelsPerUnit, const std::function<float(int, int)>& distance)
{
    // Cells fill a shelf from left to right, and the next shelf starts above the tallest cell of
    // the last.
    static int x = 0, y = 0, shelfHeight = 0;
    if (x + width > kAtlasSize)
    {
        x = 0;
        y += std::exchange(shelfHeight, 0);
    }
    if (y + height > kAtlasSize)
        return {};
    Texture& atlas = *Atlas();
    // Distances are negative inside. The edge is stored as 128, 12 pixels inside as 255 and 12 or
    // more outside as 0.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            atlas.distances[(y + row) * kAtlasSize + x + column] =
                static_cast<std::uint8_t>(255.0f * Clamp01(0.5f - 0.5f * distance(column, row) / kSpread) + 0.5f);
    atlas.isStale = true;
    const Glyph glyph{Vec4(x, y, width, height) / float(kAtlasSize), center, Vec2(width, height) / pixelsPerUnit,
                      0.5f * pixelsPerUnit / kSpread};
    // The spare pixel keeps a sample at a cell's edge from mixing in its neighbour.
    x += width + 1;
    shelfHeight = std::max(shelfHeight, height + 1);
    return glyph;
}

Glyph DrawLetter(char32_t code)
{
    // A letter without ink, such as a space, gets an empty glyph, which Pen skips; its advance
    // still counts.
    if (FT_Load_Char(Face(), code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) || Face()->glyph->bitmap.width == 0)
        return {};
    // The slot belongs to the face and is overwritten by the next FT_Load_Char, so no other letter
    // may be loaded until Store is done.
    const FT_GlyphSlotRec& slot = *Face()->glyph;
    const int inkWidth = int(slot.bitmap.width), inkHeight = int(slot.bitmap.rows);
    const int width = inkWidth + 2 * kSpread, height = inkHeight + 2 * kSpread;
    // Coverage at a pixel of the cell, 0 in the margin. Cells run from the bottom up and
    // FreeType's rows from the top down, hence the flip.
    const auto cover = [&](int x, int y) {
        x -= kSpread;
        y = inkHeight - 1 - (y - kSpread);
        return x < 0 || y < 0 || x >= inkWidth || y >= inkHeight
                   ? 0.0f
                   : slot.bitmap.buffer[y * slot.bitmap.pitch + x] / 255.0f;
    };

    // The outline passes where the coverage crosses a half; each such point claims the pixels it is nearest to.
    std::vector<float> squared(static_cast<std::size_t>(width * height), float(kSpread * kSpread));
    const auto claim = [&](Vec2 point) {
        for (int y = std::max(0, int(point.y) - kSpread); y < std::min(height, int(point.y) + kSpread + 1); ++y)
            for (int x = std::max(0, int(point.x) - kSpread); x < std::min(width, int(point.x) + kSpread + 1); ++x)
                squared[y * width + x] =
                    std::min(squared[y * width + x], (x - point.x) * (x - point.x) + (y - point.y) * (y - point.y));
    };
    // Looking right and up is enough, since each pair of neighbours is met once. Coverages of 0.25
    // and 1 put the edge a third of the way between them.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}})
                if (const float a = cover(x, y), b = cover(x + dx, y + dy); (a < 0.5f) != (b < 0.5f))
                    claim(Vec2(x, y) + Vec2(dx, dy) * InverseLerp(a, b, 0.5f));

    const Vec2 center = (Vec2(slot.bitmap_left, slot.bitmap_top) + Vec2(inkWidth, -inkHeight) / 2.0f) / float(kEm);
    return Store(width, height, center, kEm,
                 [&](int x, int y) { return std::sqrt(squared[y * width + x]) * Sign(0.5f - cover(x, y)); });
}

// Each lambda has its own type and so its own map, which keeps Letter and Advance apart though
// both use char32_t keys. A std::map never moves its entries, so returned references stay valid.
// Empty glyphs are kept as well and not tried again.
template <class Key, class Make>
const auto& Cached(Key key, Make make)
{
    static std::map<Key, decltype(make())> cache;
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache[key] = make();
}
} // namespace

const float kLevelsPerUv = 0.5f * kAtlasSize / kSpread;

const TexturePtr& Atlas()
{
    static const auto atlas = std::make_shared<Texture>(Texture{
        .width = kAtlasSize, .height = kAtlasSize, .distances = std::vector<std::uint8_t>(kAtlasSize * kAtlasSize)});
    return atlas;
}

const Glyph& Letter(char32_t code)
{
    return Cached(code, [code] { return DrawLetter(code); });
}

const Glyph& OfIcon(Icon icon)
{
    // The cell is 88 pixels wide, so the function is also asked about points beyond its square,
    // out to about 1.36.
    constexpr int kSide = 2 * (kIconRadius + kSpread);
    return Cached(icon, [icon] {
        return Store(kSide, kSide, {}, kIconRadius, [icon](int x, int y) {
            return icon((Vec2(x, y) + 0.5f - kSide / 2.0f) / float(kIconRadius)) * kIconRadius;
        });
    });
}

float Advance(char32_t code)
{
    return Cached(code, [code] {
        // FreeType gives the advance in 64ths of a pixel: 2048 is 32 pixels, or half an em. A
        // character that fails to load takes no room.
        return FT_Load_Char(Face(), code, FT_LOAD_NO_HINTING) ? 0.0f : float(Face()->glyph->advance.x) / 64.0f / kEm;
    });
}

std::u32string Decode(std::string_view utf8)
{
    std::u32string codes;
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The leading ones give the length of the sequence: none for ASCII, one for a stray
        // continuation byte. C3 A9 has a length of 2 and gives 3 << 6 | 0x29, which is E9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int missing = length - 1;
        // Stops at a byte that does not continue the sequence, which is then read as a lead byte
        // of its own.
        for (; missing > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (utf8[i++] & 0x3F);
        codes += missing > 0 || length == 1 || length > 4 ? U'?' : code;
    }
    return codes;
}
} // namespace glyphs
