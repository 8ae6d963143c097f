/*
 * Moves and turns one slice of the stack. The intro and the snap after a drag are tweens, while
 * Swipe sets the rotation directly. Both ways share _angleY: TurnTo keeps reading it back from the
 * object, so a drag that cuts a tween short goes on from the angle on screen. Complete handles the
 * position at the end and Complete2 the rotation.
 */
#include "kobbits/pineapple/pineapple_slice_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"

#include <cmath>

void PineappleSliceObject::InitPlaces(std::span<const int> placesTop, std::span<const int> placesBottom,
                                      std::span<const MaterialPtr> placesMaterials)
{
    // The index into placesMaterials is unchecked, so it must be at least as long as the longer
    // list.
    for (std::size_t k = 0; k < placesTop.size(); ++k)
        rendererTop.at(placesTop[k])->material = placesMaterials[k];
    for (std::size_t k = 0; k < placesBottom.size(); ++k)
        rendererBottom.at(placesBottom[k])->material = placesMaterials[k];
}

Routine PineappleSliceObject::Co_Intro(int ind, Vec3 targetPos, int sideRot)
{
    _index = ind;
    Object().SetLocalRotation({});
    _tweenPosition = tween::LocalMove(Object(), targetPos * 0.5f, 0.5f).With(Ease::OutBack).OnComplete([this] {
        _isCompleteIntroPosition = true;
    });
    // The turns start in a row: slice 0 at once, slice 2 after 2 * 0.1 + 0.25 = 0.45 s.
    if (ind > 0)
        co_await WaitSeconds(float(ind) * 0.1f + 0.25f);
    Vibro::Pulse(HapticType::LightImpact);
    TurnTo(sideRot, 0.5f).OnStart([] { AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap); }).OnComplete([this] {
        _isCompleteIntroRotate = true;
    });
}

Tween PineappleSliceObject::TurnTo(int side, float seconds)
{
    const auto readAngle = [this] { _angleY = Object().LocalEuler().y; };
    _tweenRotation.Kill();
    return _tweenRotation = tween::LocalRotate(Object(), kUp * (float(side) * kSideAngle), seconds)
                                .OnUpdate(readAngle)
                                .OnComplete(readAngle);
}

void PineappleSliceObject::Swipe(float swipeX)
{
    _tweenRotation.Kill();
    _angleY = std::fmod(swipeX * 360.0f + _angleY, 360.0f);
    const int side = GetSide();
    if (_lastSide != -1 && _lastSide != side)
    {
        Vibro::Pulse(HapticType::LightImpact);
        AudioManager::PlaySound(SoundName::SadGrainTap);
    }
    _lastSide = side;
    Object().SetLocalEuler(kUp * _angleY);
}

int PineappleSliceObject::AutoSwipe()
{
    const int side = GetSide();
    TurnTo(side, 0.25f);
    return side;
}

int PineappleSliceObject::GetSide() const
{
    // Angles may be negative, since fmod keeps the sign: -70 rounds to -1 and becomes 5, while 350
    // rounds to 6 and becomes 0.
    return (static_cast<int>(std::lrint(_angleY / kSideAngle)) % kSides + kSides) % kSides;
}

void PineappleSliceObject::Complete(float timeEnd)
{
    _tweenPosition.Kill();
    _tweenPosition = tween::LocalMove(Object(), kZero, timeEnd).With(Ease::InBack);
}

void PineappleSliceObject::Complete2()
{
    const float pause = float(_index) * 0.05f + 0.5f;
    const auto windUp = [&] { return tween::Turn(Object(), kUp * -3.0f, pause); };
    _tweenRotation.Kill();
    const Sequence spin(*this);
    // The four wind-ups take back 12 of the 123 + 123 + 126 = 372 degrees, so the slice makes
    // exactly one turn and ends on the side it had.
    for (const float degrees : {123.0f, 123.0f, 126.0f})
        spin.Append(windUp()).Append(tween::Turn(Object(), kUp * degrees, 0.4f));
    _tweenRotation = spin.Append(windUp());
}
