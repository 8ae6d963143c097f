/*
 * Switches one step of the strip between finished, current and next, either at once or with an
 * animation. The stored type and the active state of the "new" badge together decide which disc is
 * visible. The current step pulses without end, so the transitions first stop whatever is moving
 * the step.
 */
#include "menus/progress/level_progress_element.hpp"

#include "engine/ui/tweens.hpp"

using enum LevelProgressElementType;

void LevelProgressLayoutGroupElement::SetTypeInit(LevelProgressElementType type)
{
    Object().SetLocalScale(1.0f);
    _type = type;
    ChangeIconsState();
    if (type == Current)
        RunLoopAnimation();
}

void LevelProgressLayoutGroupElement::SetLevelSprite(TexturePtr sprite, bool showNewKobbitIndicator)
{
    // Call this before SetTypeInit, which reads the badge to choose the disc and the strength of
    // the pulse.
    if (showNewKobbitIndicator)
        _newKobbitIndicator->SetActive(true);
    _kobbitImage->SetPicture(std::move(sprite));
    _kobbitImage->SetEnabled(true);
}

void LevelProgressLayoutGroupElement::ChangeIconsState()
{
    const bool isNew = _newKobbitIndicator->IsActiveSelf();
    _iconComplete->Object().SetActive(_type == Finished);
    // A new fruit keeps the plain disc even as the current step, so current and new gives Next,
    // not Current.
    _iconCurrent->Object().SetActive(!isNew && _type == Current);
    _iconNext->Object().SetActive(isNew || _type == Next);
}

void LevelProgressLayoutGroupElement::RunLoopAnimation()
{
    // A new step swells less, by 0.1 instead of 0.15.
    const Vec3 swell{_newKobbitIndicator->IsActiveSelf() ? 0.1f : 0.15f};
    loopSequence = Sequence(*this);
    loopSequence.Append(tween::PunchScale(Object(), swell, 0.5f, 2)).AppendInterval(0.2f).Loops(kEndless);
}

void LevelProgressLayoutGroupElement::TransitionToComplete()
{
    StopAnimations();
    _type = Finished;
    // A pulse stopped halfway would leave the step at an odd size.
    Object().SetLocalScale(1.0f);
    _iconComplete->Object().SetLocalScale(1.5f);
    _iconComplete->color.a = 0.0f;
    tween::Fade(*_iconComplete, 1.0f, 0.3f);
    tween::Scale(_iconComplete->Object(), 1.0f, 0.5f).With(Ease::OutSine);
    ChangeIconsState();
}

void LevelProgressLayoutGroupElement::TransitionToCurrent()
{
    StopAnimations();
    _type = Current;
    // The type changes at once but the disc only at the peak of 1.2, after 0.2 s. The pulse waits
    // until the step is back at 1.0.
    tween::Scale(Object(), 1.2f, 0.2f).With(Ease::OutSine).OnComplete([this] {
        ChangeIconsState();
        tween::Scale(Object(), 1.0f, 0.2f).With(Ease::OutBack).OnComplete([this] { RunLoopAnimation(); });
    });
}

void LevelProgressLayoutGroupElement::Punch()
{
    tween::PunchScale(Object(), Vec3{1.1f}, 0.3f, 2);
    // Up 40 in 0.3 s and back in another 0.3 s.
    tween::LocalMoveY(Object(), Object().LocalPosition().y + 40.0f, 0.3f).Loops(2, Loop::Yoyo);
}

void LevelProgressLayoutGroupElement::StopAnimations()
{
    loopSequence.Kill();
    tween::Kill(Object());
}
