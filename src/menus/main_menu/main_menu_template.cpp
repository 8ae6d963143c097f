/*
 * Builds the canvas of menu screens that the menu module later searches by name. Three small
 * screens are put together here, each by adding its component and filling in its public
 * references; the rest come from builders shared with other places. The names must be the same
 * Layouts constants that the module asks for.
 */
#include "core/layouts/layouts.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/debug/debug_layout.hpp"
#include "menus/debug/finger_overlays.hpp"
#include "menus/gameplay_screens.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/main_menu/reset_level_layout.hpp"
#include "menus/main_menu/stage_complement_layout.hpp"
#include "menus/shared_screens.hpp"

namespace
{
void BuildMainMenuLayout(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, Layouts::MAIN_MENU_LAYOUT);
    const Color faint = palette::ink.WithAlpha(0.16f);
    Image& bug = widgets::Mark(screen, "debugButton", icons::Bug, place::Bottom({-545, 175}, Vec2{80.0f}), faint);
    // The button goes on the picture's own object, so the faint bug is itself what gets tapped.
    screen.Add<MainMenuLayout>().debugButton = bug.Object().Add<Button>();
}

void BuildResetLevelLayout(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, Layouts::RESET_LEVEL_LAYOUT);
    auto& layout = screen.Add<ResetLevelLayout>();
    layout._redXImage =
        widgets::Mark(screen, "Cross", icons::Cross, place::Center({0, 120}, Vec2{620.0f}), palette::red, 0.07f);
    layout._resetButton = BuildRetryButton(screen, "resetButton", place::MainButton());
}

void BuildStageComplementLayout(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, Layouts::STAGE_COMPLEMENT_LAYOUT);
    auto& layout = screen.Add<StageComplementLayout>();
    // Starts out empty; the words to choose from are in the list below.
    layout._complementText = widgets::Label(screen, "Praise", "", 150, place::Center({0, -130}, {1000, 200}));
    layout._complements = {"Juicy!", "Perfect!", "Tasty!", "Amazing!", "So fresh!", "Delicious!"};
}
} // namespace

void BuildMainMenu()
{
    // Carries the container's name, which ModuleInit passes to FindObject.
    SceneObject& canvas = widgets::CreateCanvas(Layouts::MAIN_MENU_CONTAINER, 1);
    // Later screens lie over earlier ones, so the trail and the hand, built last, stay above the
    // panels.
    BuildStageComplementLayout(canvas);
    BuildResetLevelLayout(canvas);
    BuildMetaPrizeLayout(canvas);
    BuildMainMenuLayout(canvas);
    BuildDebugLayout(canvas, true);
    BuildSettingsLayout(canvas);
    BuildRateAppLayout(canvas);
    BuildSendFeedbackLayout(canvas);
    BuildTrailLayout(canvas);
    BuildHandLayout(canvas);
}
