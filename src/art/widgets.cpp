/*
 * Builds the pieces of the interface as child objects with a rect and returns the component that
 * the caller is likely to adjust. Most pieces rest on Box, and the compound ones stack the simpler
 * ones: the buttons start from BareButton, and DragSlider extends ProgressBar. Inner parts are
 * sized from the frame of the box just created, so the box has to come first. FitsBetweenBars is
 * the one piece that keeps working afterwards, rescaling its card on each late update.
 */
#include "art/widgets.hpp"

namespace widgets
{
namespace
{
constexpr Color kTrough = palette::ink.WithAlpha(0.38f);
constexpr float kVideoOutline = 0.27f; // enough to fill the mark's triangle

// Face and lip, by ButtonLook.
constexpr std::pair<Color, Color> kButtonColors[] = {
    {palette::green, palette::greenShade}, {palette::orange, palette::orangeShade}, {palette::blue, palette::blueShade},
    {palette::red, palette::redShade},     {Color{}.WithAlpha(0.0f), {}},
};

Button& BareButton(SceneObject& parent, std::string name, ButtonLook look, Placement placement)
{
    // The look is used directly as an index, so a new ButtonLook needs a row at the same position
    // in the table.
    const auto [face, lip] = kButtonColors[static_cast<int>(look)];
    Image& image = Box(parent, std::move(name), placement, face, 0.0f);
    const float height = image.Frame().Size().y;
    image.radius = height * 0.34f;
    // The lip grows with the button only between heights of about 89 and 200. A height of 130
    // gives a lip of 11.7 and a radius of 44.2.
    image.lip = Clamp(height * 0.09f, 8.0f, 18.0f);
    image.lipColor = lip;
    if (look == ButtonLook::Plain) // nothing to draw, even when a fade-in sets its alpha to 1
        image.icon = [](Vec2) { return 1.0f; };
    return image.Object().Add<Button>();
}
} // namespace

} // namespace widgets

// Shrinks the card until it fits its half of the parent. It needs a Rect on this object and on the
// parent, and it measures again each time, so it follows a change in either size.
void FitsBetweenBars::OnLateUpdate()
{
    const Rect& card = *Object().Get<Rect>();
    // Half the parent's height, less the bar and the card's offset from the centre, is the room on
    // the tighter side. The absolute value makes a shift up or down count alike.
    const float room = Object().Parent()->Get<Rect>()->Size().y / 2.0f - kBar - std::abs(card.AnchoredPosition().y);
    const float reach = card.Size().y / 2.0f + overhang;
    // With a room of 600 and a reach of 800 the scale is 0.75. A small card is not enlarged, and a
    // huge one stops at half size even if it still does not fit.
    Object().SetLocalScale(Clamp(room / reach, 0.5f, 1.0f));
}

namespace widgets
{
SceneObject& CreateCanvas(std::string name, int order)
{
    SceneObject& root = SceneObject::Create(std::move(name));
    root.Add<Canvas>().order = order;
    return root;
}

// Keeps the text's default colour and outlines it, whereas Paragraph writes in plain ink and
// wraps.
Text& Label(SceneObject& parent, std::string name, std::string text, float fontSize, Placement placement)
{
    auto& label = AddRect(parent, std::move(name), placement).Add<Text>(std::move(text), fontSize);
    label.outline = 0.125f;
    label.outlineColor = palette::ink;
    return label;
}

Text& Paragraph(SceneObject& parent, std::string name, std::string text, float fontSize, Placement placement)
{
    auto& paragraph = AddRect(parent, std::move(name), placement).Add<Text>(std::move(text), fontSize);
    paragraph.color = palette::ink;
    paragraph.wraps = true;
    return paragraph;
}

Image& Box(SceneObject& parent, std::string name, Placement placement, Color color, float radius)
{
    auto& image = AddRect(parent, std::move(name), placement).Add<Image>();
    image.color = color;
    image.radius = radius;
    // Only the colour is set here, so that a caller who wants an outline has just its width to
    // set.
    image.outlineColor = palette::ink;
    return image;
}

Image& Mark(SceneObject& parent, std::string name, Icon icon, Placement placement, Color color, float outline)
{
    Image& image = Box(parent, std::move(name), placement, color, 0.0f);
    image.icon = icon;
    image.outline = outline;
    return image;
}

Image& Picture(SceneObject& parent, std::string name, TexturePtr picture, Placement placement)
{
    Image& image = Box(parent, std::move(name), placement, {}, 0.0f);
    image.SetPicture(std::move(picture));
    return image;
}

Image& Card(SceneObject& parent, std::string name, Placement placement)
{
    Image& card = Box(parent, std::move(name), placement, Rgb(0xFFF8EA), 80.0f);
    card.outline = 12.0f;
    card.isHitTestable = true;
    // The fitting measures the offset from the parent's centre, so it suits only a card whose two
    // anchors are both at the centre.
    if (placement.anchor == Vec2{0.5f} && placement.anchorMax == placement.anchor)
        card.Object().Add<FitsBetweenBars>();
    return card;
}

Image& Blocker(SceneObject& parent, bool dims)
{
    Image& blocker = Box(parent, "Blocker", kFillParent, palette::ink.WithAlpha(dims ? 0.62f : 0.0f), 0.0f);
    // Set whether or not it dims, so an invisible blocker still catches touches.
    blocker.isHitTestable = true;
    return blocker;
}

Image& Dot(SceneObject& parent, std::string name)
{
    // A radius of 22 is half the size of 44, which makes the box a circle.
    Image& dot = Box(parent, std::move(name), {.anchor = Vec2{1.0f}, .at = Vec2{-10.0f}, .size = Vec2{44.0f}},
                     palette::red, 22.0f);
    dot.outline = 7.0f;
    dot.outlineColor = palette::white;
    return dot;
}

Button& TextButton(SceneObject& parent, std::string name, std::string text, ButtonLook look, Placement placement)
{
    Button& button = BareButton(parent, std::move(name), look, placement);
    const Vec2 size = button.GetImage().Frame().Size();
    // An offer keeps room for the video mark on the left, and the label gives way to it. On a
    // button of 400 by 100 the room is 75, so the label is centred at 37.5 with a width of 285 and
    // starts at -105. The mark is centred at -142 and ends at -116, clear of the label.
    const float markRoom = look == ButtonLook::Offer ? size.y * 0.75f : 0.0f;
    Label(button.Object(), "Label", std::move(text), size.y * 0.46f,
          place::Center({markRoom / 2.0f, 0.0f}, {size.x - markRoom - size.y * 0.4f, size.y}));
    if (look == ButtonLook::Offer)
        Mark(button.Object(), "Video", icons::Video,
             place::Center({size.y * 0.58f - size.x / 2.0f, 0.0f}, Vec2{size.y * 0.52f}), {}, kVideoOutline);
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, Icon icon, ButtonLook look, Placement placement)
{
    Button& button = BareButton(parent, std::move(name), look, placement);
    // Only the height counts, so the icon stays square on a wide button.
    const float side = button.GetImage().Frame().Size().y;
    // A faint edge keeps the icon apart from the gloss.
    Mark(button.Object(), "Icon", icon, place::Center({}, Vec2{side * 0.66f}), {}, 0.11f).outlineColor.a = 0.28f;
    if (look == ButtonLook::Offer)
        Mark(button.Object(), "Video", icons::Video,
             {.anchor = {0.0f, 0.0f}, .at = {12.0f, 6.0f}, .size = Vec2{side * 0.38f}}, {}, kVideoOutline);
    return button;
}

Button& CloseButton(SceneObject& card, std::string name)
{
    Button& button = IconButton(card, std::move(name), icons::Cross, ButtonLook::Stop,
                                {.anchor = Vec2{1.0f}, .at = Vec2{-36.0f}, .size = Vec2{130.0f}});
    // Half of 130, which replaces BareButton's radius and makes the button round.
    button.GetImage().radius = 65.0f;
    // Child 0 is the icon, because IconButton adds it first. Putting another child before it would
    // shrink that one instead.
    button.Object().Child(0).SetLocalScale(0.8f);
    return button;
}

Slider& ProgressBar(SceneObject& parent, std::string name, Placement placement, Color color)
{
    Image& trough = Box(parent, std::move(name), placement, kTrough, 999.0f);
    // The fill is a whole dot at 0, so that its ends stay round.
    const float height = trough.Frame().Size().y - 22.0f;
    // The anchors stretch, so the size is added to the trough's own. In a trough of 400 by 62 the
    // height is 40 and the area is 338 wide. The dot's 40 on top of that makes a full bar of 378,
    // which leaves 11 free at each end.
    SceneObject& area = AddRect(trough.Object(), "FillArea",
                                {.anchor = Vec2{0.0f}, .anchorMax = Vec2{1.0f}, .size = {-22.0f - height, -22.0f}});
    Image& fill =
        Box(area, "Fill", {.anchor = Vec2{0.0f}, .anchorMax = {0.0f, 1.0f}, .size = {height, 0.0f}}, color, 999.0f);
    fill.lip = 0.01f; // for the gloss
    fill.lipColor = color;
    auto& slider = trough.Object().Add<Slider>();
    slider.fill = fill.Frame();
    return slider;
}

Slider& DragSlider(SceneObject& parent, std::string name, Placement placement)
{
    Slider& slider = ProgressBar(parent, std::move(name), placement, palette::blue);
    // A plain progress bar leaves this unset; a bar to be dragged has to receive touches.
    slider.Object().Get<Image>()->isHitTestable = true;
    Image& knob =
        Box(*slider.fill->Object().Parent(), "Knob", {.anchor = {0.0f, 0.5f}, .size = Vec2{70.0f}}, {}, 35.0f);
    knob.outline = 6.0f;
    slider.handle = knob.Frame();
    return slider;
}

Toggle& CheckBox(SceneObject& parent, std::string name, std::string caption, Placement placement)
{
    Image& row = Box(parent, std::move(name), placement, Color{}.WithAlpha(0.0f), 0.0f);
    // The row is transparent but takes touches over its whole frame, so the caption works as well
    // as the box.
    row.isHitTestable = true;
    const Vec2 size = row.Frame().Size();
    // The box is centred in a square at the left end of the row. In a row of 500 by 80 its centre
    // is at -210 and it is 57.6 wide, so it ends at about -181, and the label starts at -154.
    Image& box =
        Box(row.Object(), "Box", place::Center({(size.y - size.x) / 2.0f, 0.0f}, Vec2{size.y * 0.72f}), {}, 16.0f);
    box.outline = 6.0f;
    Label(row.Object(), "Label", std::move(caption), size.y * 0.5f,
          place::Center({size.y * 0.6f, 0.0f}, {size.x - size.y * 1.2f, size.y}))
        .align = TextAlign::Left;
    auto& toggle = row.Object().Add<Toggle>();
    toggle.mark = Mark(box.Object(), "Tick", icons::Tick, place::Inset(8.0f), palette::greenShade).Object();
    // Comes after the mark is set, so that the starting state applies to the tick as well.
    toggle.SetOn(false);
    return toggle;
}

TextField& Field(SceneObject& parent, std::string name, std::string placeholder, Placement placement)
{
    Image& box = Box(parent, std::move(name), placement, {}, 36.0f);
    box.outline = 6.0f;
    box.outlineColor = palette::whiteShade;
    box.isHitTestable = true;
    // Text that outgrows the field is cut off at its frame.
    box.Frame().clipsChildren = true;
    // The hint and the typed text share their inset, size and alignment, so what is typed appears
    // exactly where the hint stood.
    Text& hint = Paragraph(box.Object(), "Placeholder", std::move(placeholder), 50.0f, place::Inset(32.0f));
    Text& label = Paragraph(box.Object(), "Text", "", 50.0f, place::Inset(32.0f));
    hint.color = palette::sick;
    hint.align = label.align = TextAlign::TopLeft;
    auto& field = box.Object().Add<TextField>();
    // The field gets the text component itself for the typed words, but the whole object for the
    // placeholder.
    field.label = label;
    field.placeholder = hint.Object();
    return field;
}
} // namespace widgets
