/*
 * Builds the canvas of in-level screens and the module that switches them. The builders here start
 * from an inactive screen, add its layout class and fill in the references. The level-end ones
 * share AddLevelEnd for the bar, the praise and the centre text, then add their own buttons.
 * BuildGameLayouts collects the results in the module's list.
 */
#include "engine/scene/template.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/game_layouts_module.hpp"
#include "menus/gameplay_screens.hpp"
#include "menus/hud/stage_progress_layout.hpp"
#include "menus/level_end/bonus_stage_layout.hpp"
#include "menus/level_end/claim_kobbit_layout.hpp"
#include "menus/level_end/level_win_layout.hpp"
#include "menus/shared_screens.hpp"
#include "menus/tutorials/tutorial_templates.hpp"

namespace
{
// Layout needs the fields _sliderText and _slider, as StageProrgessLayout and the three level-end
// classes have.
template <class Layout>
void AddStageBar(Layout& layout)
{
    layout._sliderText = widgets::Label(layout.Object(), "Level", "", 80, place::Top({0, 110}, {700, 100}));
    layout._slider = widgets::ProgressBar(layout.Object(), "slider", place::Top({0, 210}, {610, 74}));
}

BaseLayout& BuildHud(SceneObject& canvas)
{
    SceneObject& screen = AddScreen(canvas, "StageProrgessLayout");
    auto& layout = screen.Add<StageProrgessLayout>();
    layout._tutorials = BuildTutorials(screen);
    AddStageBar(layout);
    const Placement caption = place::Top({0, 325}, {780, 110});
    layout._bottomText = widgets::Label(screen, "Caption", "", 80, caption);
    // Worked out from the caption's own placement, so that moving the caption moves this too.
    layout._covered = {place::TopReach(caption), place::kBannerReach};
    layout._settingsButton =
        widgets::IconButton(screen, "settingsButton", icons::Gear, ButtonLook::Tool, place::LeftCorner(0));
    layout._homeButton = widgets::IconButton(screen, "homeButton", icons::Home, ButtonLook::Tool, place::LeftCorner(1));
    layout._skipButton = BuildRewardedButton(screen, "skipButton", icons::Skip, place::RightCorner(0));
    return layout;
}

// Side mirrors the word: -1 puts it at x -320 turned by 12 degrees, 1 at 320 turned by -12.
Text& AddPraise(SceneObject& screen, std::string word, float side, Color color)
{
    Text& praise = widgets::Label(screen, "Praise", std::move(word), 120, place::Top({320 * side, 540}, {500, 160}));
    praise.Object().SetLocalEuler({0.0f, 0.0f, -12.0f * side});
    praise.color = color;
    return praise;
}

// It has no backdrop, so that the finished kobbit stays in view, but it keeps the finger off the level.
template <class Layout>
Layout& AddLevelEnd(SceneObject& canvas, std::string leftWord, std::string rightWord)
{
    SceneObject& screen = AddScreen(canvas, TypeName(typeid(Layout)));
    widgets::Blocker(screen, false);
    auto& layout = screen.Add<Layout>();
    AddStageBar(layout);
    layout._upperLeftText = AddPraise(screen, std::move(leftWord), -1.0f, palette::progress);
    layout._upperRightText = AddPraise(screen, std::move(rightWord), 1.0f, palette::pink);
    const Placement center = place::Top({0, 350}, {980, 140});
    layout._centerText = widgets::Label(screen, "Center", "", 105, center);
    layout._covered = {place::TopReach(center), place::BottomReach(place::MainButton())};
    return layout;
}

// A green main button whose label beats once its screen says so.
Button& AddBeatingButton(SceneObject& screen, std::string name, std::string text)
{
    Button& button = widgets::TextButton(screen, std::move(name), std::move(text), ButtonLook::Go, place::MainButton());
    // The label is the first child. Scaling it and not the button leaves the button's own scale to
    // its screen.
    SceneObject& label = button.Object().Child(0);
    // Swings from 1.0 at time 0 to 1.08 at 0.5 and back to 1.0 at 1.
    const AnimationClip beat = [&label](float time) { label.SetLocalScale(1.04f - 0.04f * std::cos(kTau * time)); };
    auto& animator = button.Object().Add<Animator>();
    // Has no clip, so nothing moves the label in this state. No rule set here leads back to it
    // from Beat.
    animator.AddState({.name = "Still"});
    animator.AddState({.name = "Beat", .clip = beat, .length = 0.9f, .loop = true});
    // Borrows the rewarded button's value name, so a screen can drive both kinds of button with
    // the same key.
    animator.OnValue(RewardedVideoButton::animatorHashIsLoad, 1, "Beat");
    return button;
}

BaseLayout& BuildClaim(SceneObject& canvas)
{
    auto& layout = AddLevelEnd<ClaimKobbitLayout>(canvas, "Wow!", "Great!");
    SceneObject& screen = layout.Object();
    // This button and the next two share the main place and would overlap if shown together, so
    // they are alternatives.
    layout.claimKobbitButton = BuildRewardedButton(screen, "claimKobbitButton", "Claim", place::MainButton());
    layout.claimFreeButton = AddBeatingButton(screen, "claimFreeButton", "Claim");
    layout.playNextLevelButton = AddBeatingButton(screen, "playNextLevelButton", "Next");
    layout.loseButton =
        widgets::TextButton(screen, "loseButton", "No, thanks", ButtonLook::Plain, place::SecondButton());
    return layout;
}

BaseLayout& BuildBonusStage(SceneObject& canvas)
{
    auto& layout = AddLevelEnd<BonusStageLayout>(canvas, "Nice!", "Tasty!");
    SceneObject& screen = layout.Object();
    // Again two alternatives at one place, one through an ad and one free; the skip button has the
    // second place to itself.
    layout._bottomButton = BuildRewardedButton(screen, "bottomButton", "Bonus", place::MainButton());
    layout._freeBonusStageButton = AddBeatingButton(screen, "freeBonusStageButton", "Play bonus");
    layout._skipButton = widgets::TextButton(screen, "skipButton", "Skip", ButtonLook::Plain, place::SecondButton());
    return layout;
}

BaseLayout& BuildLevelWin(SceneObject& canvas)
{
    auto& layout = AddLevelEnd<LevelWinLayout>(canvas, "Wow!", "Great!");
    layout._bottomButton =
        widgets::TextButton(layout.Object(), "bottomButton", "Collect", ButtonLook::Go, place::MainButton());
    return layout;
}
} // namespace

// The layouts hang under the canvas and not under the module's object, which only refers to them.
GameLayoutsModule& BuildGameLayouts()
{
    SceneObject& canvas = widgets::CreateCanvas("GameLayouts");
    return Instantiate([&canvas](SceneObject& root) -> GameLayoutsModule& {
        root.SetName("GameLayoutsModule");
        auto& module = root.Add<GameLayoutsModule>();
        // Filled inside the builder, since OnWake goes through the list just once and a layout
        // added later would miss its waking. The braces run the builders from left to right, which
        // fixes the order in which the screens join the canvas.
        module._layouts = {BuildHud(canvas), BuildClaim(canvas), BuildBonusStage(canvas), BuildLevelWin(canvas),
                           BuildLevelProgressLayout(canvas)};
        return module;
    });
}
