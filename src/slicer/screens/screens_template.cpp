/*
 * Builds the runner's canvas and the screens on it. Each local Build function creates a screen
 * object, adds its layout component, fills the component's fields with widgets and returns it as a
 * BaseLayout. BuildRunnerScreens stores these, together with four screens from shared templates,
 * in SawSliceMenuModule, which registers them when it is initialised. The debug menu is generated
 * from the kTuners table.
 */
#include "art/widgets.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/progress/indicator_template.hpp"
#include "menus/shared_screens.hpp"
#include "menus/tutorials/tutor_text_animator.hpp"
#include "menus/tutorials/tutorial_templates.hpp"
#include "slicer/screens/saw_slice_menu_module.hpp"
#include "slicer/screens/slice_debug_menu_layout.hpp"
#include "slicer/screens/slice_end_layouts.hpp"
#include "slicer/screens/slice_progress_layout.hpp"
#include "slicer/screens/slice_start_layout.hpp"

namespace
{
// One slider of the debug menu. The handler is a member of the layout that takes the slider's
// value and returns the text for the caption.
struct Tuner
{
    const char* name;
    float min, max, start;
    bool isWhole;
    std::string (SliceDebugMenuLayout::*handler)(float);
};

// The slider callbacks keep references to these rows, so the table has to outlive the screens. The
// start values are fixed here and not read from the running game, so a slider may differ from the
// setting in force until it is moved.
constexpr Tuner kTuners[] = {
    {"levelNum", 0, 50, 0, true, &SliceDebugMenuLayout::OnSwitchLevelNum},
    {"cameraMode", 0, 2, 0, true, &SliceDebugMenuLayout::OnSwitchCameraMode},
    {"colorScheme", 0, 4, 0, true, &SliceDebugMenuLayout::OnSwitchColorScheme},
    {"fixedTimeStep", 0.005f, 0.05f, 0.02f, false, &SliceDebugMenuLayout::OnChangeFixedTimeStep},
    {"sawMode", 0, 1, 0, true, &SliceDebugMenuLayout::OnChangeSawMode},
    {"rollerScaleDownDelay", 0, 1, 0.2f, false, &SliceDebugMenuLayout::OnChangeScaleDownDelay},
    {"rollerScaleUpStep", 0, 0.5f, 0.1f, false, &SliceDebugMenuLayout::OnChangeScaleUpStep},
    {"rollerScaleDownSpeed", 0, 1, 0.2f, false, &SliceDebugMenuLayout::OnChangeScaleDownSpeed},
};

BaseLayout& BuildStart(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, Layouts::SLICE_START_LAYOUT);
    widgets::Blocker(screen, false);
    auto& layout = screen.Add<SliceStartLayout>();
    Image& rail = widgets::Box(screen, "Rail", place::Bottom({0, 300}, {620, 40}), palette::white, 20);
    rail.outline = 9.0f;
    // The hand is a child of the rail and starts at -260. The rail is 620 wide, so that is 50
    // units in from its left end.
    layout.handObject = BuildHand(rail.Object(), "Hand", Vec2{0.5f}, {-260, 0}).Frame();
    layout.tutorTextAnimator = screen.Add<TutorTextAnimator>();
    layout.tutorTextAnimator->_tutorText =
        widgets::Label(screen, "Hint", "Drag to steer", 100, place::Bottom({0, 420}, {1000, 130}));
    return layout;
}

Text& AddPrompt(SceneObject& screen, std::string text)
{
    Text& prompt = widgets::Label(screen, "Prompt", std::move(text), 115, place::Bottom({0, 480}, {1050, 150}));
    // Scaled to nothing, so a prompt stays unseen until it is scaled up. The HUD's two prompts
    // share one place and would overlap if both were shown.
    prompt.Object().SetLocalScale(0.0f);
    return prompt;
}

BaseLayout& BuildHud(SceneObject& canvas)
{
    SceneObject& screen = AddRect(canvas, Layouts::SLICE_PROGRESS_LAYOUT);
    auto& layout = screen.Add<SliceProgressLayout>();
    layout.levelText = widgets::Label(screen, "Level", "", 80, place::Top({0, 110}, {700, 100}));
    layout._progressSlider =
        widgets::ProgressBar(screen, "progressSlider", place::Top({0, 210}, {610, 74}), palette::white);
    // This is the image on the slider's own fill object, so recolouring it changes the bar itself.
    // The two colours below are meant for it.
    layout._fillImage = layout._progressSlider->fill->Object().Get<Image>();
    layout._gameplayColor = palette::progress;
    layout._completeColor = palette::green;

    layout._tapTapSlider =
        widgets::ProgressBar(screen, "tapTapSlider", place::Bottom({0, 330}, {720, 90}), palette::orange);
    layout._tapTapGroup = layout._tapTapSlider->Object().Add<CanvasGroup>();
    // The group's alpha hides the slider with all its parts at once, while the object stays
    // active.
    layout._tapTapGroup->alpha = 0.0f;
    layout._tapAndHoldText = AddPrompt(screen, "Tap and hold!");
    layout._tapToExplodeText = AddPrompt(screen, "Release to explode!");

    layout._settingsButton =
        widgets::IconButton(screen, "settingsButton", icons::Gear, ButtonLook::Tool, place::LeftCorner(0));
    layout._homeButton = widgets::IconButton(screen, "homeButton", icons::Home, ButtonLook::Tool, place::LeftCorner(1));
    // Takes slot 0 of the right corner; the debug menu's button takes slot 1, so the two do not
    // collide when both screens are open.
    layout._skipButton = BuildRewardedButton(screen, "skipButton", icons::Skip, place::RightCorner(0));
    return layout;
}

BaseLayout& BuildComplete(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, Layouts::SLICE_COMPLETE_LAYOUT);
    widgets::Blocker(screen, false);
    auto& layout = screen.Add<SliceCompleteLayout>();
    layout.levelText = widgets::Label(screen, "Level", "", 120, place::Top({0, 125}, {760, 160}));
    layout.completeText = widgets::Label(screen, "Completed", "completed", 88, place::Top({0, 250}, {760, 110}));
    layout.completeText->color = palette::progress;
    layout.levelStageIndicator = BuildLevelStageIndicator(screen, 425.0f);
    // The prize image is found inside the stage indicator, which therefore has to be built first.
    layout.fruitImage = KobbitPrizeImage(*layout.levelStageIndicator);
    // Under the prize, which stands taller on a short screen.
    const auto underPrize = [](float y, float height) -> Placement {
        // Anchored at 15% of the screen's height and centred across it, with y counted up from
        // there.
        return {.anchor = {0.5f, 0.15f}, .at = {0.0f, y}, .size = {1000.0f, height}};
    };
    layout.percentText = widgets::Label(screen, "Percent", "", 155, underPrize(230.0f, 180.0f));
    layout.bigPercentText = widgets::Label(screen, "Full", "100%", 200, underPrize(240.0f, 220.0f));
    layout.bigPercentText->color = palette::progress;
    // Both percent labels stand at nearly the same spot, 230 and 240 above the anchor, so the full
    // one starts inactive to keep them from overlapping.
    layout.bigPercentText->Object().SetActive(false);
    layout.doneButton = widgets::TextButton(screen, "doneButton", "Continue", ButtonLook::Go, place::MainButton());
    return layout;
}

BaseLayout& BuildFailed(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, Layouts::SLICE_FAILED_LAYOUT);
    widgets::Blocker(screen, true).color.a = 0.4f; // the run stays in view, with what ended it
    auto& layout = screen.Add<SliceFailedLayout>();
    layout.levelText = widgets::Label(screen, "Level", "", 130, place::Top({0, 330}, {900, 160}));
    // This label and the cross never change, so the layout keeps no reference to them.
    widgets::Label(screen, "Failed", "failed", 100, place::Top({0, 465}, {900, 120})).color = palette::red;
    widgets::Mark(screen, "Cross", icons::Cross, place::Top({0, 760}, Vec2{300.0f}), palette::red, 0.07f);
    layout.doneButton = BuildRetryButton(screen, "doneButton", place::MainButton());
    return layout;
}

BaseLayout& BuildDebugMenu(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, Layouts::SLICE_DEBUG_MENU_LAYOUT);
    auto& layout = screen.Add<SliceDebugMenuLayout>();
    layout._openCloseButton =
        widgets::IconButton(screen, "openCloseButton", icons::Bug, ButtonLook::Tool, place::RightCorner(1));
    layout._openCloseButton->onClick.Add(layout, [&layout] { layout.OnClickOpenClosePanel(); });

    SceneObject& panel = widgets::Card(screen, "Panel", place::Bottom({0, 720}, {1100, 1120})).Object();
    layout._debugPanel = panel;
    // Rows are 110 apart and the first is at 90, which puts the eighth at 860. A ninth would come
    // to 970 and run into the load button at the bottom of the 1120 high panel.
    float y = -20.0f;
    for (const Tuner& tuner : kTuners)
    {
        y += 110.0f;
        Text& caption = widgets::Paragraph(panel, "Caption", tuner.name, 38, place::Top({-260, y}, {500, 100}));
        Slider& slider =
            widgets::DragSlider(panel, tuner.name + std::string("Slider"), place::Top({260, y}, {480, 56}));
        slider.wholeNumbers = tuner.isWhole;
        // The whole-number mode and the range are set before the value, so that the start value is
        // taken under the limits of its own row.
        slider.SetRange(tuner.min, tuner.max);
        slider.SetValue(tuner.start);
        // Added after SetValue, so building the menu calls no handler, and the caption shows the
        // tuner's name until the slider is first moved. The captured references point to the
        // widgets and the table row, not to loop variables, so they stay valid after the loop.
        slider.onValueChanged.Add(
            layout, [&layout, &caption, &tuner](float value) { caption.text = (layout.*tuner.handler)(value); });
    }
    widgets::TextButton(panel, "loadLevelButton", "Load level", ButtonLook::Tool, place::Bottom({0, 110}, {460, 120}))
        .onClick.Add(layout, [&layout] { layout.OnClickLoadLevelButton(); });
    return layout;
}
} // namespace

// A new screen needs three changes: a Ref in SawSliceMenuModule, a line here that fills it, and a
// registration in ModuleInit. A Ref that is registered but not filled here would be dereferenced
// while empty.
SawSliceMenuModule& BuildRunnerScreens()
{
    SceneObject& canvas = widgets::CreateCanvas("SliceMenu");
    auto& menu = canvas.Add<SawSliceMenuModule>();
    menu.sliceStartLayout = BuildStart(canvas);
    menu.sliceProgressLayout = BuildHud(canvas);
    menu.sliceDebugMenuLayout = BuildDebugMenu(canvas);
    menu.sliceCompleteLayout = BuildComplete(canvas);
    menu.sliceFailedLayout = BuildFailed(canvas);
    menu.levelProgressLayout = BuildLevelProgressLayout(canvas);
    menu.metaPrizeLayout = BuildMetaPrizeLayout(canvas);
    menu.settingsLayout = BuildSettingsLayout(canvas);
    menu.rateAppLayout = BuildRateAppLayout(canvas);
    return menu;
}
