/*
 * Fades in a hint and moves a hand between two objects in a loop. StartSequence calls itself at
 * the end of each round, until the starting object is gone or DisableTutorial fades the hint out
 * and kills the sequence.
 */
#include "level/match3d/match3d_tutorial.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/tweens.hpp"

namespace
{
Vec2 ConvertPosition(Vec3 position)
{
    return Camera::Main()->WorldToScreen(position) / Canvas::ScaleFactor();
}
} // namespace

void Match3dTutorial::StartTutorial(SceneObject& wp1, SceneObject& wp2)
{
    if (std::exchange(_isTutorialShowed, true))
        return;
    _from = wp1;
    _to = wp2;
    // A fade-out from an earlier DisableTutorial may still be running, and its completion would
    // switch the hint off again.
    _sequence.Kill();
    tween::Kill(*_canvasGroup);
    Object().SetActive(true);
    _hand->Object().SetActive(false);
    _hand->SetAnchoredPosition(ConvertPosition(wp1.Position()));
    _canvasGroup->alpha = 0.0f;
    tween::Fade(*_canvasGroup, 1.0f, 2.0f).OnComplete([this] { StartSequence(); });
}

void Match3dTutorial::OnUpdate()
{
    // This repeats on each update without harm, since DisableTutorial returns at once when the
    // hint is already off.
    if (!_from)
        DisableTutorial();
}

void Match3dTutorial::StartSequence()
{
    if (!_from)
        return;
    SceneObject& hand = _hand->Object();
    hand.SetActive(true);
    // The positions are read as each round is built, so the next round follows a fruit that has
    // moved.
    _sequence = Sequence(*this)
                    .Append(tween::Scale(hand, 1.2f, 0.3f).With(Ease::OutBack))
                    .AppendCallback([this] { _hand->Object().SetActive(true); })
                    .Append(Glide(ConvertPosition(_from->Position()), 1.7f))
                    .Append(tween::Scale(hand, 1.0f, 0.2f).With(Ease::OutBack))
                    .Append(Glide(ConvertPosition(_to->Position()), 1.4f))
                    .AppendCallback([this] { StartSequence(); });
}

// Each step closes a growing share of what is left, so the hand arrives early and lingers.
Tween Match3dTutorial::Glide(Vec2 to, float seconds)
{
    const auto step = [this, to](float share) {
        _hand->SetAnchoredPosition(Lerp(_hand->AnchoredPosition(), to, share));
    };
    return tween::Value(*this, 0.0f, 1.0f, seconds, step).With(Ease::InSine);
}

void Match3dTutorial::DisableTutorial()
{
    // The flag drops before the fade, so the hint can be started again while it is still fading.
    if (!std::exchange(_isTutorialShowed, false))
        return;
    tween::Kill(*_canvasGroup);
    tween::Fade(*_canvasGroup, 0.0f, 0.5f).OnComplete([this] {
        Object().SetActive(false);
        _sequence.Kill();
    });
}
