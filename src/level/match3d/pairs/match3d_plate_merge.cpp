/*
 * Runs the plate on which two fruits of one kind merge. FruitEnter turns a fruit away or flies it
 * to a slot; when that fills the second slot, both slots are emptied at once and the pair is
 * handed to Merge, which starts on arrival. Merge works only with the fruits it was given, so the
 * next pair can already gather while it runs.
 */
#include "level/match3d/pairs/match3d_plate_merge.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "art/effects/effects.hpp"
#include "engine/tween/tween.hpp"

namespace
{
constexpr Vec3 kPush = kForward * 5.0f;
constexpr float kArrivalSeconds = 0.5f;

// Gives back only the move, but the scaling takes the same 0.2 seconds, so waiting for one covers
// both.
Tween Close(Match3dFruit& fruit, Vec3 middle)
{
    tween::Scale(fruit.Object(), fruit.StartScale() * 1.2f, 0.2f).With(Ease::InSine);
    return tween::Move(fruit.Object(), middle, 0.2f).With(Ease::InBack);
}
} // namespace

// An empty plate takes any kind; after that the waiting fruit decides.
bool Match3dPlateMerge::CheckFruit(const Match3dFruit& fruit) const
{
    return !CurrentFruit() || CurrentFruit()->_kobbitType == fruit._kobbitType;
}

void Match3dPlateMerge::FruitEnter(Match3dFruit& fruit)
{
    if (!CheckFruit(fruit) || !fruit.IsMagnitig)
        return fruit.Reject(kPush);

    fruit.Take();
    const SceneObject& slot = AddFruit(fruit);
    Vibro::Pulse(HapticType::LightImpact);
    tween::Rotate(fruit.Object(), slot.Rotation(), kArrivalSeconds);
    tween::Scale(fruit.Object(), fruit.StartScale(), kArrivalSeconds);
    const Tween arrival = tween::Move(fruit.Object(), slot.Position(), kArrivalSeconds).OnComplete([] {
        AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    });
    if (!_leftFruit || !_rightFruit)
        return;

    // The slots are free at once, for the next pair.
    arrival.OwnedBy(*this).OnComplete(
        [this, left = std::exchange(_leftFruit, nullptr), right = std::exchange(_rightFruit, nullptr)] {
            // One call for each fruit of the pair, since the first reported nothing when it landed
            // alone.
            OnItemGetted();
            OnItemGetted();
            StartRoutine(Merge(left, right));
        });
}

SceneObject& Match3dPlateMerge::AddFruit(Match3dFruit& fruit)
{
    const bool comesFromLeft = fruit.Object().Position().x < Object().Position().x;
    // Relies on at most one slot being filled. A fruit from the left goes left if that slot is
    // free, otherwise right; one from the right goes left only if the right slot is taken.
    const bool takesLeft = comesFromLeft ? !_leftFruit : bool(_rightFruit);
    (takesLeft ? _leftFruit : _rightFruit) = fruit;
    return *_fruitPositions[takesLeft ? 0 : 1];
}

// The Refs are taken by value because the routine outlives the call that starts it. The first
// fruit stays on as the merged one.
Routine Match3dPlateMerge::Merge(Ref<Match3dFruit> fruit1, Ref<Match3dFruit> fruit2)
{
    SceneObject& merged = fruit1->Object();
    const Vec3 scale = fruit1->StartScale();
    const Vec3 middle = (merged.Position() + fruit2->Object().Position()) / 2.0f;
    Close(*fruit1, middle);
    co_await Close(*fruit2, middle);

    fruit2->Object().SetActive(false);
    // Close ended at 1.2 times the start scale; from here it jumps to 1.5, then grows to 1.9 while
    // it fades.
    merged.SetLocalScale(scale * 1.5f);
    co_await tween::PunchScale(merged, scale * 0.5f, 0.2f, 10, 0.0f).With(Ease::OutBounce);

    PlayEffect(fruit1->_kobbitType);
    fruit1->Fade();
    co_await tween::Scale(merged, scale * 1.9f, 0.1f).With(Ease::InBack);

    AudioManager::PlaySound(SoundName::Merge);
    Vibro::Pulse(HapticType::MediumImpact);
    Destroy(merged);
    Destroy(fruit2->Object());
    OnComplete();
}

// A kind without a burst in _effects shows nothing.
void Match3dPlateMerge::PlayEffect(KobbitType kind)
{
    for (const Ref<BaseFruit>& effect : _effects)
        if (effect->kobbitType == kind)
        {
            effect->Object().SetActive(true);
            return effects::Play(effect->Object());
        }
}
