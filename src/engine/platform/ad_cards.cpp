/*
 * Builds the ad card and the banner as trees of scene objects, made of rounded boxes, lines of
 * text and icons given as distance functions. Each builder makes its own root canvas and hangs the
 * rest under it. The builders only lay things out: the caller counts down, reacts to the button
 * and shows or hides the result.
 */
#include "engine/platform/ad_cards.hpp"

#include "engine/math/sdf.hpp"

namespace
{
constexpr Color kDark = Rgb(0x2B1F3A);
constexpr Color kCard = Rgb(0x4A3866);
constexpr Color kRim = Rgb(0x6E5A94);
constexpr Color kAccent = Rgb(0xFF9F2E);

SceneObject& CreateCanvas(std::string name, int order)
{
    SceneObject& root = SceneObject::Create(std::move(name));
    root.MakePersistent();
    root.Add<Canvas>().order = order;
    return root;
}

// Returns the image so that the caller can add an outline or icon, or go on building under its
// object.
Image& AddBox(SceneObject& parent, std::string name, Placement placement, Color color, float radius)
{
    auto& image = AddRect(parent, std::move(name), placement).Add<Image>();
    image.color = color;
    image.radius = radius;
    return image;
}

Text& AddLine(SceneObject& parent, std::string line, float y, float size)
{
    return AddRect(parent, "Text", {.at = {0, y}, .size = {700, size}}).Add<Text>(std::move(line), size);
}

float Cross(Vec2 p)
{
    // Taking the absolute value folds all four quarters into one, so a single segment from the
    // centre draws all four arms.
    return sdf::Segment(glm::abs(p), {}, {0.36f, 0.36f}, 0.11f);
}

float Play(Vec2 p)
{
    const Vec2 corners[] = {{-0.3f, -0.45f}, {0.48f, 0.0f}, {-0.3f, 0.45f}};
    // Taking 0.1 off the distance grows the triangle by that much all round and rounds its
    // corners; the tip at 0.48 reaches 0.58.
    return sdf::Polygon(p, corners) - 0.1f;
}
} // namespace

AdCard BuildAdCard(bool isRewarded)
{
    AdCard parts{CreateCanvas("AdCard", 1001)};
    AddBox(*parts.root, "Cover", kFillParent, kDark.WithAlpha(0.94f), 0).isHitTestable = true;
    Image& panel = AddBox(*parts.root, "Card", {.size = {860, 900}}, kCard, 70);
    panel.outline = 10;
    panel.outlineColor = kRim;
    SceneObject& card = panel.Object();
    // A radius of half the size makes a circle, here 195 of 390. The halo stands out 35 beyond the
    // badge on every side.
    AddBox(card, "Halo", {.at = {0, 150}, .size = {390, 390}}, kAccent.WithAlpha(0.2f), 195);
    SceneObject& badge = AddBox(card, "Badge", {.at = {0, 150}, .size = {320, 320}}, kAccent, 160).Object();
    AddLine(card, "Ad break", -130, 110);
    AddLine(card, isRewarded ? "Your reward is on its way" : "Back in a moment", -260, 56).color.a = 0.7f;
    if (!isRewarded)
    {
        AddBox(badge, "Play", {.size = {240, 240}}, {}, 0).icon = Play;
        // Leaves `countdown` and `adCloseButton` unset, which the caller has to check for.
        return parts;
    }
    // Empty until ad_network::Update writes the seconds into it.
    parts.countdown = AddLine(badge, "", 0, 200);
    Image& close = AddBox(card, "adCloseButton", {.anchor = {1, 1}, .at = {-90, -90}, .size = {130, 130}}, kDark, 65);
    AddBox(close.Object(), "Cross", kFillParent, {}, 0).icon = Cross;
    parts.adCloseButton = close.Object().Add<Button>();
    return parts;
}

SceneObject& BuildAdBanner()
{
    SceneObject& root = CreateCanvas("AdBanner", 1000);
    Image& strip =
        AddBox(root, "Strip", {.anchor = {0.5f, 0}, .at = {0, 42}, .size = {560, 60}}, kDark.WithAlpha(0.22f), 30);
    AddLine(strip.Object(), "Ad space", 0, 34).color.a = 0.75f;
    // ad_network::Update switches it on when it is wanted and there is supply.
    root.SetActive(false);
    return root;
}
