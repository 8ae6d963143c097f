/*
 * Clears the seeds from one melon slice, one face after the other. While a pointer is held over a
 * seed of the current face, the seed leaves that face's list at once and then flies off on a
 * tween. The end of a flight checks the list, and an empty one moves the piece to its second face
 * or marks it finished. InitGrains has to run before StartPiece, and without auto rotation the
 * piece takes no more touches after the first face until Rotate is called.
 */
#include "kobbits/watermelon/watermelon_piece.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "engine/math/rng.hpp"
#include "engine/tween/tween.hpp"
#include "kobbits/common/pointer.hpp"

#include <algorithm>

namespace
{
constexpr float kThrow = 2.5f;
constexpr float kFall = 10.0f;
constexpr float kBeat = 0.3f; // of the dance
} // namespace

void WatermelonPiece::InitGrains(int count, bool isAutoRotate)
{
    _isAutoRotate = isAutoRotate;
    // The surplus is measured on the first face and taken from both, so the faces must start with
    // equal numbers. With 9 seeds and a count of 5, each face loses 4 at random; a count of 9 or
    // more removes none.
    const int surplus = static_cast<int>(_watermelonGrainsSide1.size()) - count;
    for (auto* side : {&_watermelonGrainsSide1, &_watermelonGrainsSide2})
    {
        for (int i = 0; i < surplus; ++i)
        {
            const Ref<WatermelonGrain> grain = rng::Pick(*side);
            std::erase(*side, grain);
            Destroy(grain->Object());
        }
    }
}

void WatermelonPiece::StartPiece(std::function<void()> incrementProgress)
{
    _isStarted = true;
    _oneGrainProgressIncrement = std::move(incrementProgress);
    _currentSide = &_watermelonGrainsSide1;
}

void WatermelonPiece::OnUpdate()
{
    if (!_isStarted || !input::IsHeld())
        return;
    const Ref<WatermelonGrain> grain = pointer::Over<WatermelonGrain>();
    // Seeds of another slice, of the other face or already in flight are not in the current list,
    // so none of them is counted.
    if (!grain || std::ranges::count(*_currentSide, grain) == 0)
        return;
    Vibro::Pulse(HapticType::LightImpact);
    Remove(*grain);
    if (_oneGrainProgressIncrement)
        _oneGrainProgressIncrement();
}

void WatermelonPiece::PrepareToRemove(WatermelonGrain& grain)
{
    tween::Scale(grain.Object(), grain.Object().LocalScale() * 0.9f, 0.2f);
}

void WatermelonPiece::Remove(WatermelonGrain& grain)
{
    SceneObject& seed = grain.Object();
    tween::Kill(seed);
    std::erase(*_currentSide, Ref<WatermelonGrain>(grain));
    AudioManager::PlaySound(SoundName::WaterMelonRemoveSeed);

    // The scale targets are absolute, so quick removals restart the squeeze instead of shrinking
    // the piece further.
    tween::Kill(Object());
    tween::Scale(Object(), 0.95f, 0.1f).OnComplete([this] { tween::Scale(Object(), 1.0f, 0.1f); });

    // Seeds fly away from the world's upright axis: from (3, 1, 4) the throw is (1.5, 0, 2), the
    // apex (4.5, 1, 6) and the end (6, -9, 8).
    const Vec3 outward = Normalized(seed.Position() * Vec3{1.0f, 0.0f, 1.0f}) * kThrow;
    const Vec3 apex = seed.Position() + outward;
    const Tween spin = tween::Turn(seed, kRight * 360.0f, 0.5f).Loops(kEndless, Loop::Incremental);
    tween::Path(seed, {apex, apex + outward - kUp * kFall}, 0.7f, tween::PathKind::CatmullRom)
        .With(Ease::InSine)
        .OnComplete([this, &seed, spin] {
            // The spin is endless and would outlive the flight.
            spin.Kill();
            seed.SetActive(false);
            if (_currentSide->empty())
                ToNextSide();
        });
}

void WatermelonPiece::ToNextSide()
{
    if (_isSecondSide)
    {
        _isFinish = true;
        return;
    }
    _isSecondSide = true;
    // Blocks touches until the turn in Rotate has ended.
    _isStarted = false;
    _currentSide = &_watermelonGrainsSide2;
    if (_isAutoRotate)
        Rotate();
}

void WatermelonPiece::Rotate()
{
    AudioManager::PlaySound(SoundName::Rotate);
    tween::TurnInWorld(Object(), kUp * 180.0f, 1.0f).OnComplete([this] { _isStarted = true; });
}

void WatermelonPiece::Dance()
{
    tween::Kill(Object());
    Sequence(*this)
        .Append(tween::Scale(Object(), 0.9f, kBeat))
        .Append(tween::Scale(Object(), 1.0f, kBeat))
        .OnComplete([this] {
            tween::Scale(Object(), {1.0f, 0.9f, 1.0f}, kBeat).Loops(kEndless, Loop::Yoyo);
            tween::MoveY(Object(), Object().Position().y + 0.3f, kBeat).Loops(kEndless, Loop::Yoyo);
        });
}
