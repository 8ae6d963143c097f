/*
 * Builds the meta scene's play screen, its tap hints and two popups out of shared widgets, and
 * gives each layout component refs to the parts it drives. The buttons get no actions here. Both
 * popups start from AddPopup and then add their own picture and buttons. The play screen is
 * switched on at the end of its build, while the others stay inactive, as AddScreen leaves them.
 */
#include "meta/content/menu_templates.hpp"

#include "art/convoy/convoy.hpp"
#include "core/layouts/layouts.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/progress/indicator_template.hpp"
#include "meta/menus/meta_play_layout.hpp"
#include "meta/menus/popups.hpp"
#include "meta/menus/tap_to_play_layout.hpp"

namespace
{
constexpr Color kStage = Rgb(0xCDEEFF);
constexpr Vec2 kPopupButton{660.0f, 170.0f};

struct HintText
{
    MetaTutorType type;
    const char* text;
    // A function and not a texture, so that the table can be constexpr and the picture is fetched
    // only when the layout is built.
    const TexturePtr& (*hand)();
};

constexpr HintText kHints[] = {
    {META_TUTOR_TAP_TO_START, "Tap to start", icons::Hand},
    {META_TUTOR_TAP_TO_RETURN, "Tap to return", icons::Hand},
    {META_TUTOR_HOLD_TO_SPEED_UP, "Hold to speed up", icons::HandPressed},
};

struct Popup
{
    SceneObject& card;
    SceneObject& stage; // for its picture
};

// Title, stage and text are placed from the card's top, so a greater height only adds room at the
// bottom, where the callers put their buttons: 1200 for two rows, 1060 for one.
Popup AddPopup(SceneObject& screen, float height, std::string title, std::string text)
{
    widgets::Blocker(screen, true);
    SceneObject& card = widgets::Card(screen, "Card", place::Center({}, {950.0f, height})).Object();
    widgets::Label(card, "Title", std::move(title), 88.0f, place::Top({0.0f, 135.0f}, {760.0f, 130.0f}));
    widgets::Paragraph(card, "Text", std::move(text), 54.0f, place::Top({0.0f, 680.0f}, {800.0f, 150.0f}));
    return {card, widgets::Box(card, "Stage", place::Top({0.0f, 410.0f}, {800.0f, 360.0f}), kStage, 60.0f).Object()};
}
} // namespace

void BuildMetaPlayLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::META_PLAY_LAYOUT);
    auto& layout = screen.Add<MetaPlayLayout>();
    layout._levelStageIndicator = BuildLevelStageIndicator(screen, 135.0f);
    const auto addTool = [&](std::string name, Icon icon, Placement placement) -> Button& {
        return WithSqueeze(widgets::IconButton(screen, std::move(name), icon, ButtonLook::Tool, placement));
    };
    // The two tools mirror each other, 490 units to either side of the middle, and share the
    // height of 235 with the level button between them.
    layout._settingsButton = addTool("settingsButton", icons::Gear, place::Bottom({-490.0f, 235.0f}, Vec2{160.0f}));
    layout.shopButton = addTool("shopButton", icons::Shop, place::Bottom({490.0f, 235.0f}, Vec2{160.0f}));
    layout._notificationIcon = widgets::Dot(layout.shopButton->Object(), "Dot").Object();

    layout.backToGameButton = WithSqueeze(widgets::TextButton(screen, "backToGameButton", "Level", ButtonLook::Go,
                                                              place::Bottom({0.0f, 235.0f}, {660.0f, 190.0f})));
    SceneObject& back = layout.backToGameButton->Object();
    // Takes the button's first child to be its word and moves it 5 units left, between the play
    // mark and the number. The index relies on the order in which TextButton adds its children.
    back.Child(0).Get<Rect>()->SetAnchoredPosition({-5.0f, 0.0f});
    widgets::Mark(back, "Play", icons::Play, place::Center({-195.0f, 0.0f}, Vec2{96.0f}), {}, 0.2f);
    // Left-aligned, so that the number follows the word at a space's width however many digits it has.
    layout._goToGameText = widgets::Label(back, "Number", "", 96.0f, place::Center({260.0f, 0.0f}, {190.0f, 150.0f}));
    layout._goToGameText->align = TextAlign::Left;
    layout._goToGameText->color = palette::yellow;
    // Switched on last, when the refs above are set, so that the layout does not become active
    // half built.
    screen.SetActive(true);
}

void BuildTapToPlayLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::META_TAP_TO_PLAY);
    auto& layout = screen.Add<TapToPlayLayout>();
    // Each row becomes a hidden entry. The layout receives it together with its type, so it can
    // pick the hint to show without relying on the order of the table.
    for (const HintText& hint : kHints)
    {
        SceneObject& entry = AddRect(screen, "Hint");
        entry.SetActive(false);
        Image& hand = widgets::Picture(entry, "Hand", hint.hand(), place::Center({370.0f, -220.0f}, Vec2{230.0f}));
        Text& text = widgets::Label(entry, "Text", hint.text, 104.0f, place::Top({0.0f, 330.0f}, {1000.0f, 140.0f}));
        layout._metaTutors.push_back({hint.type, entry.Get<Rect>(), text, hand});
    }
}

void BuildRoadIsBlockedLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::ROAD_IS_BLOCKED_LAYOUT);
    auto& layout = screen.Add<RoadIsBlockedLayout>();
    // Popup holds references, so the names bound here stand for the live card and stage even
    // though the binding is const.
    const auto [card, stage] = AddPopup(screen, 1200.0f, "Road is blocked", "Play more levels to win\nnew rails!");
    widgets::Picture(stage, "Rails", convoy::Picture(RAILS_1), place::Center({-70.0f, 0.0f}, Vec2{400.0f}));
    widgets::Mark(stage, "Padlock", icons::Padlock, place::Center({220.0f, -20.0f}, Vec2{180.0f}), palette::yellow,
                  0.12f);

    // The rows are 200 units apart and the buttons 170 tall, which leaves a gap of 30 between
    // them.
    const Placement play = place::Bottom({0.0f, 335.0f}, kPopupButton);
    // Shared by the rewarded restart button and the plain one. They cover the same place, so the
    // layout should show one of them at a time.
    const Placement restart = place::Bottom({0.0f, 135.0f}, kPopupButton);
    layout._playButton = WithSqueeze(widgets::TextButton(card, "playButton", "Play", ButtonLook::Go, play));
    layout._restartButton = BuildRewardedButton(card, "restartButton", "Ride again", restart);
    layout._restartButtonNR =
        WithSqueeze(widgets::TextButton(card, "restartButtonNR", "Ride again", ButtonLook::Tool, restart));
    layout._closeButton = WithSqueeze(widgets::CloseButton(card));
}

void BuildYouDontHaveACarLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::YOU_DONT_HAVE_A_CAR_LAYOUT);
    auto& layout = screen.Add<YouDontHaveACarLayout>();
    const auto [card, stage] = AddPopup(screen, 1060.0f, "No car!", "Your new friend needs a car\nto join the ride.");
    widgets::Picture(stage, "Rider", convoy::Picture(CHARACTER_MAX1), place::Center({-200.0f, 0.0f}, Vec2{320.0f}));
    Image& missing =
        widgets::Picture(stage, "Car", convoy::Picture(TRUCK_0), place::Center({185.0f, -30.0f}, Vec2{320.0f}));
    missing.SetFill(0.0f, palette::sick);
    // A child of the car's picture that fills it, so the question mark stays centred on the car if
    // the picture is moved or resized.
    widgets::Label(missing.Object(), "Question", "?", 160.0f, kFillParent);

    // This popup has no plain twin of its rewarded button: the player either takes the offer or
    // closes the card.
    layout._getCarButton =
        BuildRewardedButton(card, "getCarButton", "Get a car", place::Bottom({0.0f, 140.0f}, kPopupButton));
    layout._closeButton = WithSqueeze(widgets::CloseButton(card));
}
