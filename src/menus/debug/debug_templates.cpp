/*
 * Builds the debug panel and the two finger overlays, and fills in the references their classes
 * need. Panel controls are placed by Cell on a grid, so a new row means changing kRows and the row
 * numbers together. The meta tools and the background buttons each sit in a rect of their own,
 * apart from the controls that both scenes use.
 */
#include "art/effects/effects.hpp"
#include "core/layouts/layouts.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/debug/debug_buttons.hpp"
#include "menus/debug/debug_layout.hpp"
#include "menus/debug/finger_overlays.hpp"
#include "menus/tutorials/tutorial_templates.hpp"

namespace
{
// Multipliers for Cell's side; AddBackgroundRow also compares with kLeftColumn to tell previous
// from next.
constexpr float kLeftColumn = -1.0f, kRightColumn = 1.0f;

// The panel is a grid of two columns; side 0 is between them. A row is as tall as a thumb on the narrowest screen.
constexpr float kRowHeight = 125.0f;
// From middle to middle, which leaves 20 between rows that are 125 tall.
constexpr float kRowStep = 145.0f;
constexpr int kRows = 8;

// Side -1 and row 3 give x -250 and y 100 + 145 * 3 = 535. At the default width the columns are 40
// apart, so a cell of 960 at side 0 spans both.
Placement Cell(float side, int row, float width = 460.0f)
{
    return place::Top({250.0f * side, 100.0f + kRowStep * float(row)}, {width, kRowHeight});
}

Button& AddTool(SceneObject& panel, std::string name, std::string text, float side, int row)
{
    return widgets::TextButton(panel, std::move(name), std::move(text), ButtonLook::Tool, Cell(side, row));
}

// Stepper is a subclass of DebugBackgroundButton, whose fields are filled here. For "colour" the
// left button is named colourPreviousButton and reads "Previous colour".
template <class Stepper>
void AddBackgroundRow(DebugBackgroundColorSwitcher& switcher, const std::string& what, int row)
{
    for (const float side : {kLeftColumn, kRightColumn})
    {
        const std::string way = side == kLeftColumn ? "Previous" : "Next";
        Button& button = AddTool(switcher.Object(), what + way + "Button", way + " " + what, side, row);
        auto& stepper = button.Object().Add<Stepper>();
        stepper._button = button;
        stepper._isPrev = side == kLeftColumn;
        stepper._colorSwitcher = switcher;
    }
}

// Takes rows 4 to 6. The background buttons use 4 and 5 as well, so the two sets would overlap if
// both showed; LayoutInit activates this one only in the meta scene.
void AddMetaPanel(DebugLayout& layout)
{
    SceneObject& panel = AddRect(*layout._panel, "MetaPanel");
    layout._metaPanel = panel;
    layout._truckAddButton = AddTool(panel, "truckAddButton", "Add truck", kLeftColumn, 4);
    layout._truckRemoveButton = AddTool(panel, "truckRemoveButton", "Remove truck", kRightColumn, 4);
    layout._kobbitAddButton = AddTool(panel, "kobbitAddButton", "Add rider", kLeftColumn, 5);
    layout._kobbitRemoveButton = AddTool(panel, "kobbitRemoveButton", "Remove rider", kRightColumn, 5);
    layout._railsAddButton = AddTool(panel, "railsAddButton", "Add rails", kLeftColumn, 6);
    layout._changeDirectionButton = AddTool(panel, "changeDirectionButton", "Direction", kRightColumn, 6);
}
} // namespace

DebugLayout& BuildDebugLayout(SceneObject& parent, bool hasBackgroundButtons)
{
    SceneObject& screen = AddScreen(parent, Layouts::DEBUG_LAYOUT);
    auto& layout = screen.Add<DebugLayout>();

    // These stand outside the panel, since they open and close it.
    const auto addOutside = [&screen](std::string name, Icon icon, float x) -> Button& {
        return widgets::IconButton(screen, std::move(name), icon, ButtonLook::Tool,
                                   place::Bottom({x, 200}, Vec2{130.0f}));
    };
    layout._previousLevelButton = addOutside("previousLevelButton", icons::Back, -170.0f);
    layout._showHideButton = addOutside("showHideButton", icons::Bug, 0.0f);
    layout._nextLevelButton = addOutside("nextLevelButton", icons::Next, 170.0f);

    // The last row's middle is at 100 + 145 * 7 = 1115; half a row adds 62.5 and the lower margin
    // 60, which makes 1237.5.
    const float height = 100.0f + kRowStep * float(kRows - 1) + kRowHeight / 2.0f + 60.0f;
    SceneObject& panel = widgets::Card(screen, "Panel", place::Center({0, 40}, {1060, height})).Object();
    panel.Get<FitsBetweenBars>()->overhang = 170.0f; // and so clear of the level's caption
    layout._panel = panel;
    layout.helperHandToggle = widgets::CheckBox(panel, "helperHandToggle", "Show a hand", Cell(0, 0, 960));
    layout._trailToggle = widgets::CheckBox(panel, "trailToggle", "Show a trail", Cell(0, 1, 960));
    layout._skipBonusLevelToggle =
        widgets::CheckBox(panel, "skipBonusLevelToggle", "Skip bonus offer", Cell(0, 2, 960));
    layout._goToMetaButton = AddTool(panel, "goToMetaButton", "To convoy", kLeftColumn, 3);
    layout._goToGameplayButton = AddTool(panel, "goToGameplayButton", "To level", kRightColumn, 3);
    AddMetaPanel(layout);
    if (hasBackgroundButtons)
    {
        auto& switcher = AddRect(panel, "Background").Add<DebugBackgroundColorSwitcher>();
        AddBackgroundRow<DebugBackgroundButtonSwitcher>(switcher, "colour", 4);
        AddBackgroundRow<DebugBackgroundTextureSwitcher>(switcher, "pattern", 5);
    }
    // Row 7 is the last one that kRows allows for.
    layout._clearAllDataButton =
        widgets::TextButton(panel, "clearAllDataButton", "Clear all data", ButtonLook::Stop, Cell(0, 7));
    return layout;
}

HandLayout& BuildHandLayout(SceneObject& parent)
{
    SceneObject& screen = AddRect(parent, Layouts::HAND_LAYOUT);
    auto& layout = screen.Add<HandLayout>();
    layout.handHolder = AddRect(screen, "Holder", {});
    Image& open = BuildHand(*layout.handHolder, "Hand");
    // Starts invisible, as PointerDown tints it in.
    open.color = layout.transparentColor;
    layout.handObject = open.Object();
    Image& pressed = BuildHand(*layout.handHolder, "HandPressed");
    pressed.SetPicture(icons::HandPressed());
    pressed.Object().SetActive(false);
    layout.handObjectPressed = pressed.Object();
    return layout;
}

TrailLayout& BuildTrailLayout(SceneObject& parent)
{
    auto& layout = AddRect(parent, Layouts::TRAIL_LAYOUT).Add<TrailLayout>();
    // Created without a parent, since TrailLayout places it in the world along a camera ray and
    // not on the canvas.
    SceneObject& finger = SceneObject::Create("FingerTrail");
    // Kept inactive until its effects are set up and told to wait for Play.
    finger.SetActive(false);
    layout._trailParent = finger;
    layout._trailRenderer = effects::FlightTrail(finger.AddChild("Streak"), palette::white, 0.45f);
    layout._particles = effects::Sparkles(finger.AddChild("Sparkles"), palette::yellow);
    ParticleSettings& sparkles = layout._particles->settings;
    // Replaces the single burst with a steady stream that loops until PointerUp stops it.
    sparkles.burst = 0;
    sparkles.rate = 30.0f;
    sparkles.loops = true;
    effects::WaitForPlay(finger);
    finger.SetActive(true);
    return layout;
}
