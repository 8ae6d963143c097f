/*
 * Puts together the level progress screen: two lines of text at the top, the stage strip, a
 * percent counter with the text that follows it, the button and two tap prompts. The builder
 * creates each object under one screen object and hands the layout component references to them,
 * so the layout never has to search by name. The prompts belong to a controller of their own on
 * the same screen object. The strip and both prompts start inactive.
 */
#include "core/layouts/layouts.hpp"
#include "level/prize/tap_box_controller.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/progress/indicator_template.hpp"
#include "menus/shared_screens.hpp"

namespace
{
// The middle of the screen is left to the prize, which must take taps.
const Placement kUnderPrize{.anchor = {0.5f, 0.15f}, .at = {0.0f, 230.0f}, .size = {1050.0f, 180.0f}};
const Placement kContinueButton{.anchor = {0.5f, 0.08f}, .at = {0.0f, 140.0f}, .size = place::MainButton().size};

// Returns the controller with both texts already set, which the caller relies on when it reads
// tapBoxText from it.
TapBoxController& AddTapPrompts(SceneObject& screen)
{
    auto& controller = screen.Add<TapBoxController>();
    controller.tapBoxText =
        widgets::Label(screen, "TapBox", "Tap the box!", 125.0f, place::Bottom({0.0f, 400.0f}, {1050.0f, 160.0f}));
    controller.tapTapText =
        widgets::Label(screen, "TapTap", "tap, tap, tap", 76.0f, place::Bottom({0.0f, 270.0f}, {800.0f, 100.0f}));
    controller.tapTapText->color = palette::progress;
    controller.tapBoxText->Object().SetActive(false);
    controller.tapTapText->Object().SetActive(false);
    return controller;
}
} // namespace

LevelProgressLayout& BuildLevelProgressLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::LEVEL_PROGRESS_LAYOUT);
    auto& layout = screen.Add<LevelProgressLayout>();
    layout._upperTextUpper = widgets::Label(screen, "Level", "", 130.0f, place::Top({0.0f, 125.0f}, {760.0f, 160.0f}));
    layout._upperTextLower =
        widgets::Label(screen, "Completed", "completed", 88.0f, place::Top({0.0f, 250.0f}, {760.0f, 110.0f}));
    layout._upperTextLower->color = palette::progress;
    layout._levelStageIndicator = BuildLevelStageIndicator(screen, 425.0f);
    // ShowProgress returns at once on an inactive strip, so the strip must be activated before it
    // is filled.
    layout._levelStageIndicator->Object().SetActive(false);
    // The counter and the text below share one placement, so one can take the other's place
    // without a jump.
    layout._centerText = widgets::Label(screen, "Percent", "", 155.0f, kUnderPrize);
    layout._centerUpperText = widgets::Label(screen, "Full", "Prize unlocked!", 120.0f, kUnderPrize);
    layout._centerUpperText->color = palette::progress;
    layout._bottomButton = widgets::TextButton(screen, "bottomButton", "Continue", ButtonLook::Go, kContinueButton);
    layout._tapBoxController = AddTapPrompts(screen);
    // A second reference to the controller's own text, not another label: hiding it through either
    // hides it for both.
    layout._tapABoxText = layout._tapBoxController->tapBoxText;
    return layout;
}
