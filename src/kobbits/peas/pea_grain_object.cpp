/*
 * Shows what happens to a pea: it is placed or grown, turned bad, flung away, or painted and set
 * dancing. InitSick has to follow Init, which would put the pea back on the Grain layer and clear
 * its face. Fry starts the colour blend and the wave as separate tweens, and flags keep repeated
 * calls from stacking them.
 */
#include "kobbits/peas/pea_grain_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "engine/math/rng.hpp"
#include "kobbits/peas/peas_object.hpp"

namespace
{
constexpr int kSickKinds = 3;
constexpr float kSickReach = 1.5f; // a bad pea is easier to hit than its size says
constexpr float kLaunchAcceleration = 100.0f;
constexpr float kLaunchSpin = 50.0f;
} // namespace

void PeaGrainObject::Init(PeaPlace position)
{
    Position = position;
    Object().SetLayer(layers::Grain);
    ShowFace(nullptr);
    trails->SetActive(false);
    dropParticles->SetActive(false);
    splashParticles->SetActive(false);
}

void PeaGrainObject::InitGrow(PeaPlace position)
{
    Position = position;
    Object().SetLayer(layers::Grain);
    dropParticles->SetActive(false);
    StartRoutine(Co_Grow());
}

Routine PeaGrainObject::Co_Grow()
{
    Vibro::Pulse(HapticType::MediumImpact);
    splashParticles->SetActive(true);
    co_await GrowIn();
}

void PeaGrainObject::InitSick(int sickType)
{
    IsSick = true;
    // Folds a running number into 0 to 2, so 4 gives 1. sickMaterials needs an entry for each
    // kind, or at throws.
    SickType = sickType % kSickKinds;
    Object().SetLayer(layers::Sick);
    sphereCollider->SetRadius(sphereCollider->Radius() * kSickReach);
    renderer->material = sickMaterials.at(SickType);
    ShowFace(sickSprite);
    dropParticles->SetActive(false);
}

void PeaGrainObject::CheckDrop()
{
    if (SickType >= 0)
        StartRoutine(Co_EnableDrop());
}

Routine PeaGrainObject::Co_EnableDrop()
{
    // The random wait keeps bad peas that are checked together from dripping in step.
    co_await WaitSeconds(5.0f * rng::Value());
    dropParticles->SetActive(true);
}

PeaPlace PeaGrainObject::Delete()
{
    SceneObject& pea = Object();
    pea.SetParent(&pea.Root());
    trails->SetActive(true);
    Instantiate(puffParticles, pea.Position(), pea.Rotation(), pea.Parent()).Rotate({0.0f, 180.0f, 0.0f});

    Launch();
    pea.SetLocalScale(pea.LocalScale().x);
    // Takes back the widening from InitSick. This has to come before the mass, which would
    // otherwise be 1.5 cubed, or about 3.4 times, too large.
    sphereCollider->SetRadius(sphereCollider->Radius() / kSickReach);
    // Mass grows with volume: 1 for a pea of kRadius at scale 1, and 1.728 at scale 1.2.
    rigidbody->mass = std::pow(grainTweenTransform->LocalScale().x * sphereCollider->Radius() / kRadius, 3.0f);

    // Outside the queue, pod 0 throws to the left and any other pod to the right, at 45 degrees
    // from forward. Normalizing keeps the push equally strong for every side value.
    const float side = PeasObject::Instance->IsQueue() ? rng::Float(-0.5f, 0.5f) : Position.pod == 0 ? -1.0f : 1.0f;
    rigidbody->AddAcceleration(Normalized(pea.Forward() + pea.Right() * side) * kLaunchAcceleration);
    rigidbody->AddAngularAcceleration((Vec3{rng::Value(), rng::Value(), rng::Value()} * 2.0f - kOne) * kLaunchSpin);
    return Position;
}

void PeaGrainObject::Fry(float duration)
{
    if (std::exchange(IsFry, true))
        return;
    // The colour changes only once; a painted pea that is fried again just repeats the wave and
    // the dance.
    if (!std::exchange(IsFryed, true))
        BlendToHappy();
    AudioManager::PlaySound(SoundName::GrainPaint);
    ShowWave(duration);
    grainAnimator->SetTrigger("dance");
}

void PeaGrainObject::BlendToHappy()
{
    tween::Value(*this, 0.0f, 1.0f, 0.3f, [this](float t) {
        // Starts from a fresh copy of normMaterial at each step, since blending the last step's
        // result again would run ahead of the curve.
        Material& blend = renderer->OwnMaterial() = *normMaterial;
        blend.BlendToward(*happyMaterial, fryColorAnimation(t));
    }).OnComplete([this] { renderer->material = happyMaterial; });
}

void PeaGrainObject::ShowWave(float duration)
{
    if (std::exchange(isShowWave, true))
        return;
    Vibro::Pulse(HapticType::LightImpact);
    ShowFace(frySprite);
    tween::Value(*this, 0.0f, 1.0f, duration, [this](float t) {
        grainTweenTransform->SetLocalScale(waveAnimation(t));
    }).OnComplete([this] {
        // Cleared together, so Fry can run again only after the wave has ended.
        isShowWave = IsFry = false;
        ShowFace(danceSprite);
    });
}

Routine PeaGrainObject::Co_Dance()
{
    // Slot 3 starts after 0.5 s, so the dance runs along the pod.
    co_await WaitSeconds(float(Position.slot) / 6.0f);
    Fry(0.5f);
}
