/*
 * Shapes a loose piece to fit a gap in one of the given plates, then flies it to where it is put.
 * Init picks a plate and a free sixth on it, and AddSide adds neighbours clockwise from there.
 * Init and MoveTo share _sequence0, so each kills what is still running there first.
 */
#include "kobbits/plates/kobbit_slice.hpp"

#include "app/audio/audio_manager.hpp"
#include "engine/math/rng.hpp"

#include <algorithm>

namespace
{
constexpr float kSixth = 360.0f / kPlateSides;

Tween::Action Sound(SoundName name)
{
    return [name] { AudioManager::PlaySound(name); };
}
} // namespace

void KobbitSlice::Init(std::vector<std::vector<int>> freeCircles)
{
    Object().SetActive(true);
    const float draw = rng::Value();
    const int size = draw < 0.6f ? 1 : draw < 0.9f ? 2 : 3;
    std::erase(freeCircles, std::vector<int>{});
    const std::vector<int>& free = rng::Pick(freeCircles);
    const int first = rng::Pick(free);
    // The drawn size is an upper bound: with free {0, 2, 5}, first 5 and size 3, this adds 5,
    // wraps to 0 and stops at 1, which is taken.
    for (int side = first; CountSides() < size && std::ranges::count(free, side); side = (side + 1) % kPlateSides)
        AddSide(side);

    Object().SetLocalEuler({0.0f, 0.0f, -kSixth * float(first)});
    Object().SetLocalScale(kZero);
    _sequence0.Kill();
    _sequence0 = Sequence(*this).Append(tween::Scale(Object(), 1.0f, 1.0f).With(Ease::OutBack));
}

void KobbitSlice::AddSide(int side)
{
    SceneObject& sixth = Instantiate(_slicePrefab, Object());
    // CountSides() is read before the push, so the first sixth sits at -30 degrees and the next at
    // -90, on top of the turn Init gives the whole piece.
    sixth.SetLocalEuler({0.0f, 0.0f, -kSixth * (float(CountSides()) + 0.5f)});
    Sides.push_back(side);
    Slices.emplace_back(sixth);
}

void KobbitSlice::MoveTo(SceneObject& parent, Vec3 position)
{
    tween::MoveX(Object(), position.x, 0.4f).With(Ease::InOutCubic);
    tween::MoveY(Object(), position.y, 0.4f).With(Ease::InOutCubic);
    _sequence0.Kill();
    _sequence1.Kill();
    AudioManager::PlaySound(SoundName::Click);

    // 0.07 + 0.26 + 0.07 seconds make 0.4, so the piece lands just as the moves in x and y end.
    _sequence0 = Sequence(*this)
                     .Append(tween::MoveZ(Object(), position.z - 0.25f, 0.07f).With(Ease::OutBack))
                     .AppendCallback(Sound(SoundName::SadGrainFlyAfterTap))
                     .AppendInterval(0.26f)
                     .Append(tween::MoveZ(Object(), position.z, 0.07f).With(Ease::InBack))
                     .AppendCallback(Sound(SoundName::GrainFrow));
    _sequence1 = Sequence(*this)
                     .Append(tween::Scale(Object(), 1.3f, 0.14f).With(Ease::OutBack))
                     .AppendInterval(0.2f)
                     .Append(tween::Scale(Object(), 1.0f, 0.48f).With(Ease::OutBounce))
                     .AppendCallback([this, plate = Ref<SceneObject>(parent)] {
                         // The local scale is set after the reparenting, so that it ends at one
                         // under the new parent.
                         Object().SetParent(plate.Get());
                         Object().SetLocalScale(kOne);
                     });
}
