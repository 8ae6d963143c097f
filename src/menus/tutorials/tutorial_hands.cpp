/*
 * Plays looping finger gestures over the level. Each hand's Show fades the hint in through the
 * base class, puts the hand at its start and appends steps to a fresh endless loop. Each loop ends
 * in the pose and place where it began, so that it repeats without a jump. TutorDoubleSwipe has no
 * hand of its own and passes Show and Hide on to its swipes.
 */
#include "menus/tutorials/tutorial_hands.hpp"

#include "engine/ui/tweens.hpp"

void TutorialHand::Hide()
{
    TutorialLayoutObject::Hide();
    // Stops the running loop at once, so the hand holds its pose while the hint fades out.
    _tutorialSequence.Kill();
}

void TutorialHand::ResetHand(Vec3 start)
{
    _tutorialSequence.Kill();
    _hand->SetLocalPosition(start);
    _hand->SetLocalRotation({});
    _hand->SetLocalScale(kHoverScale);
}

Sequence TutorialHand::NewLoop()
{
    _tutorialSequence.Kill();
    _tutorialSequence = Sequence(*this);
    _tutorialSequence.Loops(kEndless);
    // Callers append to the returned copy, and the steps still land in the stored sequence.
    return _tutorialSequence;
}

Tween TutorialHand::MoveTo(const SceneObject& point, float seconds) const
{
    return tween::LocalMove(*_hand, point.LocalPosition(), seconds);
}

void TutorialSwipe::Show()
{
    TutorialHand::Show();
    ResetHand(_wpStart->LocalPosition());
    NewLoop()
        .Append(Press(0.3f).With(Ease::OutBack))
        .Append(MoveTo(*_wpEnd, 1.0f).With(Ease::InSine))
        .Append(Lift(0.2f))
        .Append(MoveTo(*_wpStart, 0.5f).With(Ease::OutSine));
}

void TutorDoubleSwipe::Show()
{
    TutorialLayoutObject::Show();
    // Each swipe has its own loop; starting them in one call keeps them in step.
    for (const Ref<TutorialSwipe>& tutorial : _tutorials)
        tutorial->Show();
}

void TutorDoubleSwipe::Hide()
{
    TutorialLayoutObject::Hide();
    for (const Ref<TutorialSwipe>& tutorial : _tutorials)
        tutorial->Hide();
}

void TutorialHold::Show()
{
    TutorialHand::Show();
    // There are no waypoints here, so the hand stays where it is and only its rotation and scale
    // are reset.
    ResetHand(_hand->LocalPosition());
    NewLoop()
        .AppendInterval(0.5f)
        .Append(Press(0.3f).With(Ease::OutBack))
        .AppendInterval(1.0f)
        .Append(Lift(0.2f).With(Ease::OutBack))
        .AppendInterval(0.3f);
}

void TutorialPainting::Show()
{
    TutorialHand::Show();
    ResetHand(_wpStart->LocalPosition());
    NewLoop()
        .AppendInterval(0.5f)
        .Append(Press(0.4f).With(Ease::OutBack))
        .Append(MoveTo(*_wpEnd, 0.9f).With(Ease::InOutSine))
        .Append(MoveTo(*_wpStart, 0.9f).With(Ease::InOutSine))
        .Append(MoveTo(*_wpEnd, 0.9f).With(Ease::InOutSine))
        .Append(Lift(0.3f).With(Ease::OutBack))
        .Append(MoveTo(*_wpStart, 0.5f).With(Ease::InSine));
}

void TutorialPathSwipe::Show()
{
    TutorialHand::Show();
    std::vector<Vec3> points;
    for (const Ref<SceneObject>& point : _path)
        points.push_back(point->LocalPosition());
    // The path ends at its last point, so the hand starts there too. It presses, slides to the
    // first point and then traces the whole path before it lifts.
    ResetHand(points.back());
    NewLoop()
        .AppendInterval(0.5f)
        .Append(Press(0.4f).With(Ease::OutBack))
        .AppendInterval(0.9f)
        .Append(MoveTo(*_path.front(), 0.9f).With(Ease::InOutSine))
        .Append(tween::LocalPath(*_hand, points, _lenght).With(Ease::InOutSine))
        .Append(Lift(0.3f).With(Ease::OutBack));
}

void TutorGetSeed::Show()
{
    TutorialHand::Show();
    ResetHand(_wpStart->LocalPosition());
    // Without this, the fade of an earlier Show could complete and start the loop during the new
    // delay.
    _intro.Kill();
    _handImage->color.a = 0.0f;
    _intro = tween::Fade(*_handImage, 1.0f, 0.3f).Delay(1.0f).OwnedBy(*this).OnComplete([this] { StartLoop(); });
}

void TutorGetSeed::StartLoop()
{
    const Sequence loop = NewLoop();
    const auto pose = [&](float scale, float degrees, float seconds) {
        loop.Append(tween::Scale(*_hand, scale, seconds).With(Ease::OutSine))
            .Join(tween::LocalRotate(*_hand, kForward * degrees, seconds).With(Ease::OutSine));
    };
    // A knock tilts and presses in 0.2 s and springs back in 0.4 s. The third press below is held
    // through the pull to _wpEnd.
    for (int knock = 0; knock < 2; ++knock)
    {
        pose(1.0f, 20.0f, 0.2f);
        pose(kHoverScale, 0.0f, 0.4f);
    }
    pose(1.0f, 20.0f, 0.2f);
    loop.Append(MoveTo(*_wpEnd, 0.7f).With(Ease::InOutSine));
    pose(kHoverScale, 0.0f, 0.3f);
    loop.Append(MoveTo(*_wpStart, 0.5f).With(Ease::InOutSine));
}
