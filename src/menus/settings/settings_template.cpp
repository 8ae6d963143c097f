/*
 * Builds the settings popup: a card with a title, a row for sound, a row for vibration and a close
 * button. AddSwitch makes a row and gives the switcher its button, fade group and knob, while a
 * tint component colours the pill from the knob's position.
 */
#include "core/layouts/layouts.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/shared_screens.hpp"

namespace
{
constexpr Vec2 kPillSize{240.0f, 126.0f};

// Turns a switch green as its knob slides to the right.
class SwitchTint : public Component
{
public:
    Ref<Rect> knob;

private:
    // The colour is read from the knob's anchor, so it needs no tween of its own: halfway, at 0.5,
    // it is an even mix of the two.
    void OnLateUpdate() override
    {
        Object().Get<Image>()->color = Lerp(palette::sickShade, palette::green, knob->AnchorMin().x);
    }
};

void AddSwitch(SettingsSwitcher& switcher, SceneObject& card, std::string name, std::string caption, Icon icon,
               float fromTop)
{
    // The caption also names the row, so it is copied here and may be moved only by the label
    // further down.
    SceneObject& row =
        widgets::Box(card, caption, place::Top({0.0f, fromTop}, {830.0f, 190.0f}), palette::trackDark, 60.0f).Object();
    widgets::Mark(row, "Icon", icon, place::Center({-315.0f, 0.0f}, Vec2{112.0f}), palette::ink);
    widgets::Paragraph(row, "Caption", std::move(caption), 72.0f, place::Center({-45.0f, 0.0f}, {370.0f, 100.0f}))
        .align = TextAlign::Left;

    const float radius = kPillSize.y / 2.0f;
    SceneObject& pill =
        widgets::Box(row, std::move(name), place::Center({260.0f, 0.0f}, kPillSize), palette::sick, radius).Object();
    // Both sit on the pill, so only the pill takes the click and fades to half when off, not the
    // icon or the caption.
    switcher._button = pill.Add<Button>();
    switcher._canvasGroup = pill.Add<CanvasGroup>();

    // The track is 240 - 126 = 114 wide, the distance that the knob's middle travels. The knob
    // measures 126 - 26 = 100, which leaves a gap of 13 around it at both ends.
    SceneObject& track = AddRect(pill, "Track", place::Center({}, {kPillSize.x - kPillSize.y, 0.0f}));
    switcher._switcher =
        widgets::Box(track, "Knob", {.anchor = {0.0f, 0.5f}, .size = Vec2{kPillSize.y - 26.0f}}, palette::white, radius)
            .Frame();
    pill.Add<SwitchTint>().knob = switcher._switcher;
}
} // namespace

SettingsLayout& BuildSettingsLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::SETTINGS_LAYOUT);
    auto& layout = screen.Add<SettingsLayout>();
    widgets::Blocker(screen, true);
    SceneObject& card = widgets::Card(screen, "Card", place::Center({}, {950.0f, 730.0f})).Object();
    widgets::Label(card, "Title", "Settings", 108.0f, place::Top({0.0f, 130.0f}, {700.0f, 140.0f}));
    // The rows are 190 high and 220 apart, which leaves 30 between them.
    AddSwitch(layout._soundsSwitcher, card, "soundsSwitcher", "Sound", icons::Sound, 350.0f);
    AddSwitch(layout._vibroSwitcher, card, "vibroSwitcher", "Vibration", icons::Vibration, 570.0f);
    layout._closeButton = WithSqueeze(widgets::CloseButton(card));
    return layout;
}
