// The kit that every screen is built from. Sizes are canvas units: the screen is 1215 wide and 1620 to 2700 high.
// A button's object is named as the field that holds it, less a leading underscore.
#pragma once

#include "art/icons.hpp"
#include "art/palette.hpp"
#include "engine/ui/controls.hpp"

// Placements of a rectangle's centre. From an edge, distances count inward.
namespace place
{
inline Placement Center(Vec2 at, Vec2 size)
{
    return {.at = at, .size = size};
}

inline Placement Top(Vec2 at, Vec2 size)
{
    return {.anchor = {0.5f, 1.0f}, .at = {at.x, -at.y}, .size = size};
}

inline Placement Bottom(Vec2 at, Vec2 size)
{
    return {.anchor = {0.5f, 0.0f}, .at = at, .size = size};
}

inline Placement Inset(float margin)
{
    return {.anchor = Vec2{0.0f}, .anchorMax = Vec2{1.0f}, .size = Vec2{-2.0f * margin}};
}

// The square buttons down the two top corners, by row.
inline Placement LeftCorner(int row)
{
    return Top({-490.0f, 135.0f + 175.0f * float(row)}, Vec2{140.0f});
}

inline Placement RightCorner(int row)
{
    return Top({490.0f, 135.0f + 175.0f * float(row)}, Vec2{140.0f});
}

// How far into the screen a rectangle placed by `Top`, or by `Bottom`, reaches from that edge.
inline float TopReach(const Placement& placement)
{
    return -placement.at.y + placement.size.y * placement.pivot.y;
}

inline float BottomReach(const Placement& placement)
{
    return placement.at.y + placement.size.y * (1.0f - placement.pivot.y);
}

inline constexpr float kBannerReach = 72.0f; // the ad banner's strip, from the bottom

// A screen's main button and the plain-text one under it, both clear of the banner.
inline Placement MainButton()
{
    return Bottom({0.0f, 370.0f}, {660.0f, 180.0f});
}

inline Placement SecondButton()
{
    return Bottom({0.0f, 180.0f}, {560.0f, 130.0f});
}
} // namespace place

enum class ButtonLook
{
    Go,    // green
    Offer, // orange, with a video mark: for an ad
    Tool,  // blue
    Stop,  // red
    Plain, // text only: for declining
};

// Shrinks a centred card that would reach into the bars of buttons at the top and bottom of a short screen.
class FitsBetweenBars : public Component
{
public:
    static constexpr float kBar = 280.0f; // kept clear at each end, in canvas units

    float overhang = 60.0f; // how far its contents stand out above it, like a close button or a mascot

private:
    void OnLateUpdate() override;
};

namespace widgets
{
// A new canvas at the top of the scene.
SceneObject& CreateCanvas(std::string name, int order = 0);

// White with an ink outline; a line too long for the rectangle shrinks.
Text& Label(SceneObject& parent, std::string name, std::string text, float fontSize, Placement placement);

// Ink without an outline, wrapping: for cards.
Text& Paragraph(SceneObject& parent, std::string name, std::string text, float fontSize, Placement placement);

Image& Box(SceneObject& parent, std::string name, Placement placement, Color color, float radius);
Image& Mark(SceneObject& parent, std::string name, Icon icon, Placement placement, Color color = {},
            float outline = 0.0f);
Image& Picture(SceneObject& parent, std::string name, TexturePtr picture, Placement placement);

// The cream card of a dialog; it takes presses. A centred one shrinks to fit a short screen.
Image& Card(SceneObject& parent, std::string name, Placement placement);

// Fills the parent and takes every press; dimming or clear.
Image& Blocker(SceneObject& parent, bool dims);

// The red dot of something new, at its parent's top right corner.
Image& Dot(SceneObject& parent, std::string name);

// The image is on the button's own object; the label or icon is its first child, and an offer's video mark its second.
Button& TextButton(SceneObject& parent, std::string name, std::string text, ButtonLook look, Placement placement);
Button& IconButton(SceneObject& parent, std::string name, Icon icon, ButtonLook look, Placement placement);

// The round red cross at a card's top right corner.
Button& CloseButton(SceneObject& card, std::string name = "closeButton");

// Its fill's parent is the fill area.
Slider& ProgressBar(SceneObject& parent, std::string name, Placement placement, Color color = palette::progress);

// For the developers' panels.
Slider& DragSlider(SceneObject& parent, std::string name, Placement placement);
Toggle& CheckBox(SceneObject& parent, std::string name, std::string caption, Placement placement);

TextField& Field(SceneObject& parent, std::string name, std::string placeholder, Placement placement);
} // namespace widgets
