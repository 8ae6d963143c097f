/*
 * Plays a bad grain's answers to the finger and the growth of a new one. Squash, WaitDelete,
 * CancleDelete and Launch call Calm before they start their own motion, so that answers don't
 * overlap. They scale the inner model, while GrowIn scales the whole object. Launch is the last
 * step: it changes the layer that IsFlying reads and sets the removal.
 */
#include "kobbits/common/pickable_grain.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "core/util/extensions.hpp"
#include "engine/frame.hpp"
#include "kobbits/common/beckon.hpp"

namespace
{
constexpr float kFlightSeconds = 3.0f;
} // namespace

bool PickableGrain::IsFlying() const
{
    return Object().GetLayer() == layers::Struck;
}

void PickableGrain::ShowFace(const MaterialPtr& face)
{
    // Null keeps the last material and only hides the face.
    if (face)
        smileSpriteRenderer->material = face;
    smileSpriteRenderer->SetEnabled(face != nullptr);
}

void PickableGrain::Calm()
{
    // Ends a running hint too, which would otherwise start its next beat over the new tween.
    StopAllRoutines();
    tweenScale.Kill();
}

void PickableGrain::Squash(float depth)
{
    Vibro::Pulse(HapticType::LightImpact);
    AudioManager::PlaySound(SoundName::SadGrainTap);
    // Comes before the new face, because killing the tween of WaitDelete can still bring up the
    // sick one.
    Calm();
    ShowTapFace(fear1Sprite);
    tweenScale = tween::ScaleZ(*grainTweenTransform, depth, 0.4f).With(Ease::OutCubic);
}

void PickableGrain::WaitDelete()
{
    Vibro::Pulse(HapticType::MediumImpact);
    Calm();
    const auto lookSick = [this] { ShowTapFace(sickSprite); };
    tween::After(*this, 0.5f, lookSick);
    tweenScale = tween::Scale(*grainTweenTransform, 1.35f, 1.0f).With(Ease::OutElastic);
    Extensions::OnCompleteOrKill(tweenScale, lookSick).OnStart([this] { ShowTapFace(fear1Sprite); });
}

void PickableGrain::CancleDelete()
{
    Vibro::Pulse(HapticType::LightImpact);
    Calm();
    const auto lookSick = [this] { ShowTapFace(sickSprite); };
    tweenScale = tween::Scale(*grainTweenTransform, 1.0f, 0.35f).With(Ease::OutBack);
    Extensions::OnCompleteOrKill(tweenScale, lookSick).OnStart(lookSick);
}

void PickableGrain::HintDelete()
{
    StartRoutine(Co_HintDelete());
}

Routine PickableGrain::Co_HintDelete()
{
    co_await WaitSeconds(kBeckonDelay);
    while (true)
    {
        tweenScale.Kill();
        tweenScale = Beckon(*grainTweenTransform);
        // A beat takes 0.3 + 0.1 + 0.3 + 0.6 = 1.3 s, which leaves a rest of 0.3 s. The loop has
        // no end of its own and runs until Calm stops it.
        co_await WaitSeconds(kBeckonPeriod);
    }
}

void PickableGrain::Launch()
{
    Vibro::Pulse(HapticType::MediumImpact);
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    Calm();
    // Squash changes only z, so x still holds the even size: (1, 1, 0.6) becomes (1, 1, 1).
    grainTweenTransform->SetLocalScale(grainTweenTransform->LocalScale().x);
    Object().SetLayer(layers::Struck);
    ShowTapFace(flySprite);
    // From here on physics moves the body.
    rigidbody->isKinematic = false;
    Destroy(Object(), kFlightSeconds);
}

Routine PickableGrain::GrowIn()
{
    AudioManager::PlaySound(SoundName::GrainFrow);
    ShowFace(growSprite);
    for (float t = 0.0f; t < 1.0f; t += frame::Delta() / kGrowSeconds)
    {
        Object().SetLocalScale(growAnimation(t));
        co_await NextFrame();
    }
    // The loop stops without showing t = 1: at 0.1 s a frame the last value drawn is 0.75. This
    // sets the exact size.
    Object().SetLocalScale(1.0f);
    ShowFace(smileSprite);
}
