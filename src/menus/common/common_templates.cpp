/*
 * Builds the shared screens and buttons on top of the plain kit, and gives rewarded buttons their
 * two looks. Both overloads of BuildRewardedButton make a kit button and pass it to MakeRewarded,
 * which adds an Animator and then the RewardedVideoButton that drives it. The two meet in one
 * animator value: the component writes it, and the rules set here pick the state.
 */
#include "menus/common/common_templates.hpp"

#include "menus/common/button_scale_animator.hpp"
#include "menus/common/spinner.hpp"

namespace
{
void AddReadinessLooks(Animator& animator, Image& face)
{
    // The button must already have a child named Video, since the result is dereferenced at once.
    SceneObject& video = *face.Object().FindChild("Video");
    const Rect& spot = *video.Get<Rect>();
    SceneObject& spinner =
        widgets::Mark(face.Object(), "Spinner", icons::Spinner,
                      {.anchor = spot.AnchorMin(), .at = spot.AnchoredPosition(), .size = spot.Size()}, {}, 0.18f)
            .Object();
    spinner.Add<Spinner>();
    spinner.SetActive(false);

    // Each clip sets the same parts as the other, so a switch needs no clean-up. The mark's scale
    // goes from 1.0 at time 0 to 1.16 at 0.5 and back to 1.0 at 1. The captured references need
    // these objects to live as long as the animator.
    const auto look = [&face, &video, &spinner](bool isReady) -> AnimationClip {
        return [&face, &video, &spinner, isReady](float time) {
            face.isGreyed = !isReady;
            video.SetActive(isReady);
            spinner.SetActive(!isReady);
            video.SetLocalScale(1.0f + 0.08f * (1.0f - std::cos(kTau * time)));
        };
    };
    animator.AddState({.name = "Waiting", .clip = look(false), .length = 1.2f, .loop = true});
    animator.AddState({.name = "Ready", .clip = look(true), .length = 0.9f, .loop = true});
    animator.OnValue(RewardedVideoButton::animatorHashIsLoad, 1, "Ready");
    animator.OnValue(RewardedVideoButton::animatorHashIsLoad, 0, "Waiting");
}

RewardedVideoButton& MakeRewarded(Button& button)
{
    SceneObject& object = button.Object();
    object.SetActive(false); // it must not be enabled before its fields are filled
    auto& animator = object.Add<Animator>();
    AddReadinessLooks(animator, button.GetImage());
    auto& rewarded = object.Add<RewardedVideoButton>();
    rewarded.button = button;
    rewarded.animators = {animator};
    object.SetActive(true);
    return rewarded;
}
} // namespace

SceneObject& AddScreen(SceneObject& parent, std::string name)
{
    SceneObject& screen = AddRect(parent, std::move(name));
    screen.SetActive(false);
    return screen;
}

Button& BuildRetryButton(SceneObject& parent, std::string name, Placement placement)
{
    Button& button = widgets::TextButton(parent, std::move(name), "Try again", ButtonLook::Go, placement);
    SceneObject& object = button.Object();
    // Moves the label right to leave room for the mark at -215.
    object.Child(0).Get<Rect>()->SetAnchoredPosition({50.0f, 0.0f});
    widgets::Mark(object, "Replay", icons::Replay, place::Center({-215.0f, 0.0f}, Vec2{100.0f}), {}, 0.2f);
    return button;
}

RewardedVideoButton& BuildRewardedButton(SceneObject& parent, std::string name, std::string text, Placement placement)
{
    return MakeRewarded(widgets::TextButton(parent, std::move(name), std::move(text), ButtonLook::Offer, placement));
}

RewardedVideoButton& BuildRewardedButton(SceneObject& parent, std::string name, Icon icon, Placement placement)
{
    return MakeRewarded(widgets::IconButton(parent, std::move(name), icon, ButtonLook::Offer, placement));
}

Button& WithSqueeze(Button& button)
{
    // OutBack overshoots before it settles, so the release ends with a small bounce.
    button.Object().Add<ButtonScaleAnimator>().releaseEase.ease = Ease::OutBack;
    return button;
}
