/*
 * Runs the timed show that the level-end screens have in common. Each enabling calls Reset and
 * then StartAnimation, which builds one sequence from the texts and from whatever the subclass's
 * AddOffer puts in. Messages are heard from wake to destroy, so the bar and the level lines are
 * already up to date when a hidden screen opens.
 */
#include "menus/level_end/level_end_layout.hpp"

#include "core/messenger.hpp"
#include "engine/ui/tweens.hpp"
#include "level/camera_object.hpp"
#include "menus/common/animation_builder.hpp"
#include "menus/hud/stage_progress_layout.hpp"

void LevelEndLayout::OnWake()
{
    Messenger::Subscribe<StageProgressMessage, UserLevelMessage>(*this);
}

void LevelEndLayout::OnDestroy()
{
    Messenger::Unsubscribe<StageProgressMessage, UserLevelMessage>(*this);
}

void LevelEndLayout::OnEnable()
{
    if (CameraObject::Instance)
        CameraObject::Instance->KeepClear(_covered.x, _covered.y);
    // Virtual, so a subclass's buttons are hidden too before the new show begins.
    Reset();
    StartAnimation();
}

void LevelEndLayout::OnDisable()
{
    Reset();
}

void LevelEndLayout::OnMessage(const StageProgressMessage& message)
{
    FitStageSlider(*_slider, message);
    _slider->SetValue(message.CurrentProgress);
}

void LevelEndLayout::OnMessage(const UserLevelMessage& message)
{
    // The level is printed as it arrives, with nothing added, unlike the HUD's label, which adds
    // one to the stored count.
    _sliderText->text = fmt::format("level {0}", message.Level);
    _centerText->text = CenterLine(message.Level);
}

std::string LevelEndLayout::CenterLine(int level) const
{
    return fmt::format("level {0} completed", level);
}

void LevelEndLayout::Reset()
{
    _sequence.Kill();
    for (const Ref<Text>& text : {_upperLeftText, _upperRightText, _centerText})
        level_end::Conceal(*text);
}

void LevelEndLayout::StartAnimation()
{
    // PopIn and AddOffer insert into this sequence, so it has to exist before either is called.
    _sequence = Sequence(*this);
    // The texts start at 0, 0.25 and 0.5 seconds, and the buttons follow at 0.75.
    PopIn(*_upperLeftText, 0.0f, true);
    PopIn(*_upperRightText, 0.25f, true);
    PopIn(*_centerText, 0.5f, true);
    // Comes before the append below, which works from the sequence's end: a late button, such as
    // one at 4 seconds, pushes the closing part back.
    AddOffer();
    _sequence.AppendInterval(1.0f)
        .Join(tween::Scale(_centerText->Object(), 0.0f, 0.5f))
        .Join(tween::Fade(*_centerText, 0.0f, 0.5f));
}

Tween LevelEndLayout::PopIn(Graphic& graphic, float at, bool autoHide)
{
    const Tween pop = level_end::AppearAnimation(graphic, kPopSeconds, autoHide);
    _sequence.Insert(at, pop);
    return pop;
}

void LevelEndLayout::Animate(const Button& button)
{
    button.Object().Get<Animator>()->SetBool(RewardedVideoButton::animatorHashIsLoad, true);
    SetAnimatorEnabled(button, true);
}

void LevelEndLayout::SetAnimatorEnabled(const Button& button, bool enabled)
{
    button.Object().Get<Animator>()->SetEnabled(enabled);
}
