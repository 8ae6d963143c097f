/*
 * Brings a world-space hand in at a given point, loops a double tap there, then shrinks it away
 * and destroys its object. Show may be called again to start over at another point, but Hide is
 * final: once the hand is leaving, both calls return at once.
 */
#include "menus/tutorials/slice_tutor_hand.hpp"

#include "engine/ui/tweens.hpp"

namespace
{
constexpr float kFadeSeconds = 0.3f;
}

void SliceTutorHand::Show(Vec3 position, float delay)
{
    if (_isLeaving)
        return;
    Object().SetActive(true);
    Object().SetPosition(position);
    _tutorHandSprite->color.a = 0.0f;
    _tutorHandPivot->SetLocalRotation({});
    _tutorHandPivot->SetLocalScale(0.0f);

    _sequence.Kill();
    _sequence = Sequence(*this);
    _sequence.AppendInterval(delay)
        .Append(tween::Scale(*_tutorHandPivot, 1.0f, kFadeSeconds))
        .Join(tween::Fade(*_tutorHandSprite, 1.0f, kFadeSeconds))
        .OnComplete([this] { StartTapping(); });
}

void SliceTutorHand::Hide()
{
    if (std::exchange(_isLeaving, true))
        return;
    _sequence.Kill();
    tween::Scale(*_tutorHandPivot, 0.0f, kFadeSeconds);
    tween::Fade(*_tutorHandSprite, 0.0f, kFadeSeconds).OnComplete([this] { Destroy(Object()); });
}

void SliceTutorHand::StartTapping()
{
    _sequence = Sequence(*this);
    const auto pose = [this](float degrees, float scale, float seconds) {
        // The pivot turns while the sprite's own object scales, so tapping never touches the
        // pivot's scale, which Show and Hide animate.
        _sequence.Append(tween::LocalRotate(*_tutorHandPivot, kForward * degrees, seconds))
            .Join(tween::Scale(_tutorHandSprite->Object(), scale, seconds));
    };
    pose(20.0f, 0.8f, 0.2f);
    pose(0.0f, 1.0f, 0.3f);
    pose(20.0f, 0.8f, 0.2f);
    pose(0.0f, 1.0f, 1.0f);
    _sequence.Loops(kEndless);
}
