#include "kobbits/common/pickable_grain.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "core/util/extensions.hpp"
#include "engine/frame.hpp"

namespace
{
constexpr float kFlightSeconds = 3.0f;
constexpr float kHintDelay = 1.2f;
constexpr float kHintPeriod = 1.6f;

void LightPulse()
{
    Vibro::Pulse(HapticType::LightImpact);
}
} // namespace

bool PickableGrain::IsFlying() const
{
    return Object().GetLayer() == layers::Struck;
}

void PickableGrain::ShowFace(const MaterialPtr& face)
{
    if (face)
        smileSpriteRenderer->material = face;
    smileSpriteRenderer->SetEnabled(face != nullptr);
}

void PickableGrain::Calm()
{
    StopAllRoutines();
    tweenScale.Kill();
}

void PickableGrain::Squash(float depth)
{
    LightPulse();
    AudioManager::PlaySound(SoundName::SadGrainTap);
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
    LightPulse();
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
    co_await WaitSeconds(kHintDelay);
    while (true)
    {
        SceneObject& model = *grainTweenTransform;
        tweenScale.Kill();
        tweenScale = Sequence(*this)
                         .Append(tween::Scale(model, 1.1f, 0.3f).With(Ease::OutCubic).OnComplete(LightPulse))
                         .Append(tween::Scale(model, 1.05f, 0.1f).With(Ease::InCubic))
                         .Append(tween::Scale(model, 1.2f, 0.3f).With(Ease::OutCubic).OnComplete(LightPulse))
                         .Append(tween::Scale(model, 1.0f, 0.6f).With(Ease::InCubic));
        co_await WaitSeconds(kHintPeriod);
    }
}

void PickableGrain::Launch()
{
    Vibro::Pulse(HapticType::MediumImpact);
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    Calm();
    grainTweenTransform->SetLocalScale(grainTweenTransform->LocalScale().x);
    Object().SetLayer(layers::Struck);
    ShowTapFace(flySprite);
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
    Object().SetLocalScale(1.0f);
    ShowFace(smileSprite);
}
