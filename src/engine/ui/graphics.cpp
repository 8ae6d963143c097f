/*
 * Lays out boxes, icons, pictures and text, and hands them to a Pen as flat pieces from back to
 * front. Screen text and world text share DrawText, which breaks the lines, settles on one size
 * for them all and then writes each letter. Drawing changes nothing in the components, so the
 * layout is worked out again on every call.
 */
#include "engine/ui/graphics.hpp"

#include <algorithm>

namespace
{
// In ems.
constexpr float kLineHeight = 1.2f;
// From the middle of a line down to its baseline.
constexpr float kBaselineDrop = 0.34f;
constexpr float kOutlineDrop = 0.025f;
constexpr float kExtraWeight = 0.008f;

// A wrapping text that is too tall is tried at smaller and smaller sizes.
constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestShare = 0.25f;

float Width(std::u32string_view line)
{
    float width = 0.0f;
    for (const char32_t code : line)
        width += glyphs::Advance(code);
    return width;
}

// The room is in ems. A line that grows too wide breaks at its last space, which is dropped, or
// else before its last character. At least one character stays on a line, however narrow the room.
std::vector<std::u32string> BreakLines(const std::string& text, float room)
{
    std::vector<std::u32string> lines(1);
    for (const char32_t code : glyphs::Decode(text))
    {
        std::u32string& line = lines.back();
        if (code == U'\n')
            lines.emplace_back();
        else if (line += code; line.size() > 1 && Width(line) > room)
        {
            const std::size_t space = line.rfind(U' ');
            const std::u32string rest = line.substr(space == line.npos ? line.size() - 1 : space + 1);
            // The line is cut before push_back, which may move the strings and leave the reference
            // dangling.
            line.resize(space == line.npos ? line.size() - 1 : space);
            lines.push_back(rest);
        }
    }
    return lines;
}

void DrawText(const Pen& pen, const std::string& text, const TextStyle& style, Color color, Vec2 center, Vec2 room)
{
    float size = style.fontSize;
    auto lines = BreakLines(text, style.wraps ? room.x / size : 1e9f);
    // Lines are broken again at each size, as smaller letters fit more to a line. Three lines at
    // 60 need 216 units; in a room of 200 the next size, 55.2, needs 199 and fits.
    while (style.wraps && lines.size() > 1 && float(lines.size()) * kLineHeight * size > room.y &&
           size > style.fontSize * kSmallestShare)
    {
        size *= kShrinkStep;
        lines = BreakLines(text, room.x / size);
    }
    // The widest line sets the size for all, with no lower limit. The 0.01 keeps an empty line
    // from dividing by zero.
    for (const std::u32string& line : lines)
        size = std::min(size, room.x / std::max(Width(line), 0.01f));
    // The middle of the first line, measured up from the middle of the room.
    const float top = style.align == TextAlign::TopLeft ? room.y / 2.0f - size * kLineHeight / 2.0f
                                                        : float(lines.size() - 1) * size * kLineHeight / 2.0f;

    const auto write = [&](Color tone, float weight, float drop) {
        Vec2 at{0.0f, top - (kBaselineDrop + drop) * size};
        for (const std::u32string& line : lines)
        {
            at.x = (style.align == TextAlign::Center ? -Width(line) * size : -room.x) / 2.0f;
            for (const char32_t code : line)
            {
                pen.Field(glyphs::Letter(code), center + at, size, tone, weight);
                at.x += glyphs::Advance(code) * size;
            }
            at.y -= size * kLineHeight;
        }
    };
    // All outlines go first, so that none covers the next letter's face. The pen applies its alpha
    // once more, so a text at half strength has its outline at a quarter.
    if (style.outline > 0.0f) // overlapping outlines would show through a fading text, so they fade faster
        write(style.outlineColor.WithAlpha(color.a * color.a * pen.alpha), style.outline, kOutlineDrop);
    write(color, kExtraWeight, 0.0f);
}

Color Greyed(Color color)
{
    // Blue has no say. The level runs from 0.35 for black to 0.75 for white, with a slight violet
    // cast.
    const float level = 0.35f + 0.2f * (color.r + color.g);
    return {level, level * 0.97f, level * 1.08f, color.a};
}
} // namespace

void Graphic::OnAttach()
{
    // Frame() relies on this: an object without a rectangle gets one with the default placement.
    _rect = Object().Get<Rect>();
    if (!_rect)
        _rect = Object().Add<Rect>();
}

void Image::SetPicture(TexturePtr picture)
{
    _picture.mainTex = std::move(picture);
}

void Image::SetFill(float amount, Color silhouette)
{
    _picture.fillAmount = amount;
    _picture.selfShadowColor = silhouette;
}

void Image::Draw(const Pen& pen) const
{
    const Vec2 center = Frame().Center(), size = Frame().Size();
    const auto faded = [this](Color other) { return other.WithAlpha(other.a * color.a); };
    const auto toned = [this](Color other) { return isGreyed ? Greyed(other) : other; };
    // A picture comes before an icon, and an icon before the box. A 200 by 100 picture in a 300
    // square is drawn at 300 by 150.
    if (const TexturePtr& picture = Picture())
    {
        const Vec2 shape(picture->width, picture->height);
        return pen.Picture(center, shape * std::min(size.x / shape.x, size.y / shape.y), _picture, color);
    }
    if (icon)
    {
        // An icon spans -1 to 1, so half the shorter side is its unit.
        const float scale = std::min(size.x, size.y) / 2.0f;
        if (outline > 0.0f)
            pen.Field(glyphs::OfIcon(icon), center, scale, faded(outlineColor), outline);
        return pen.Field(glyphs::OfIcon(icon), center, scale, color);
    }

    // The border is one unit thicker than the outline and reaches under the box, so no gap shows
    // between them.
    if (outline > 0.0f)
        pen.Box(center, size + 2.0f * outline, radius + outline, faded(outlineColor), outline + 1.0f);
    if (lip <= 0.0f)
        return pen.Box(center, size, radius, toned(color));
    // The lip stays where it is while the face sinks: of a lip of 10, 3 still show when pressed.
    const Vec2 face = center - Vec2{0.0f, Sink()};
    const float inset = std::min(radius * 0.55f, size.y * 0.3f);
    pen.Box(center - Vec2{0.0f, lip}, size, radius, toned(faded(lipColor)));
    pen.Box(face, size, radius, toned(color));
    pen.Box(face + Vec2{0.0f, size.y * 0.28f}, {size.x - 2.0f * inset, size.y * 0.26f}, radius,
            faded(Color{}.WithAlpha(0.26f)));
}

void Text::Draw(const Pen& pen) const
{
    if (color.a > 0.0f)
        DrawText(pen, text, *this, color, Frame().Center(), Frame().Size());
}

Bounds WorldText::WorldBounds() const
{
    // An estimate that needs no layout: one em per byte of text, plus one, as a cube around the
    // object.
    const Vec3 reach{fontSize * float(text.size() + 1) / 2.0f};
    return Bounds{-reach, reach}.Transformed(Object().WorldMatrix());
}

void WorldText::Submit(DrawList& list) const
{
    // An index, since adding items may move the list's storage.
    const std::size_t first = list.items.size();
    // The room is so large that the text hardly ever has to shrink.
    DrawText({.list = list, .matrix = Object().DrawMatrix(), .isInWorld = true}, text, *this, color, {}, Vec2{1e6f});
    for (DrawItem& item : std::span(list.items).subspan(first))
        item.order = order;
}
