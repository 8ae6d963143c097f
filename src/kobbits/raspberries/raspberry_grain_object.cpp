/*
 * Carries out on one drupelet what the level and its berry ask: sickness, tap feedback, flying
 * off, regrowing and painting. Originals go through Init and keep their resting pose there;
 * regrown ones go through InitGrow instead. The layer decides who finds a drupelet, Sick for the
 * finger that picks and Grain for the brush. Painting splits into a wave that can repeat and a
 * colour change that happens once.
 */
#include "kobbits/raspberries/raspberry_grain_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "engine/frame.hpp"
#include "engine/math/rng.hpp"
#include "kobbits/raspberries/raspberries_object.hpp"

namespace
{
constexpr float kSickRadius = 0.7500141f;
constexpr float kCancelledRadius = 0.576934f;
constexpr float kHintedRadius = 0.86540097f;
constexpr float kLaunchAcceleration = 300.0f;
constexpr float kColoringSpeed = 3.0f;
constexpr int kLowestRow = 3;

const RaspberriesObject& Level()
{
    return *RaspberriesObject::Instance;
}
} // namespace

void RaspberryGrainObject::Init()
{
    ShowFace(nullptr);
    Object().SetLayer(layers::Grain);
    renderer->material = Level().normMaterial;
    rigidbody->isKinematic = true;
    OriginalPosition = Object().LocalPosition();
    OriginalRotation = Object().LocalRotation();
}

void RaspberryGrainObject::InitRaspberryInd(int raspberryInd, int sideInd)
{
    // Not called for drupelets outside the sides; they keep 0 for both, but are never sick, so
    // neither is looked at.
    RaspberryInd = raspberryInd;
    SideInd = sideInd;
}

void RaspberryGrainObject::InitSick(int sickType)
{
    IsSick = true;
    SickType = sickType;
    SetTapRadius(kSickRadius);
    Shiver();
    ShowFace(sickSprite);
    Object().SetLayer(layers::Sick);
    // A type of -1 takes the first material.
    renderer->material = Level().sickMaterials.at(std::max(0, sickType));
}

// The sphere grows into the berry and not out of it, or it would take the taps that land on a sick neighbour.
void RaspberryGrainObject::SetTapRadius(float radius)
{
    sphereCollider->SetRadius(radius);
    // Keeps the outer end of the sphere at 0.288: a radius of 0.75 puts the centre at -0.462, and
    // -0.462 + 0.75 = 0.288.
    sphereCollider->SetCenter(kForward * (kPressedRadius - radius));
}

void RaspberryGrainObject::Shiver()
{
    grainAnimator->Play("GrainBad", 0, rng::Value());
}

void RaspberryGrainObject::ShowTapFace(const MaterialPtr& face)
{
    if (SickType < 0)
        ShowFace(face);
}

void RaspberryGrainObject::ReadyDelete()
{
    SetTapRadius(kPressedRadius);
    Squash(Row == kLowestRow ? 0.8f : 0.6f);
}

void RaspberryGrainObject::HintDelete()
{
    SetTapRadius(kHintedRadius);
    PickableGrain::HintDelete();
}

void RaspberryGrainObject::CancleDelete()
{
    SetTapRadius(kCancelledRadius);
    PickableGrain::CancleDelete();
}

void RaspberryGrainObject::Delete()
{
    particlesBad->SetActive(true);
    trailParticles->SetActive(true);
    Shiver();
    Launch();
    sphereCollider->SetEnabled(false);
    rigidbody->AddAcceleration(Object().Forward() * kLaunchAcceleration);
}

void RaspberryGrainObject::InitGrow(Vec3 position, Quat rotation)
{
    // Init is not run for a regrown drupelet, so the layer by which the brush finds it is set
    // here.
    Object().SetLayer(layers::Grain);
    StartRoutine(Co_Grow());
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(rotation);
}

Routine RaspberryGrainObject::Co_Grow()
{
    StartRoutine(GrowIn());
    co_await WaitSeconds(kGrowSeconds / 2.0f);
    Vibro::Pulse(HapticType::MediumImpact);
}

void RaspberryGrainObject::Coloring()
{
    if (std::exchange(IsColoring, true))
    {
        // Folds a wave past its peak back to the same size on the way up, 0.75 to 0.25, so a
        // finger that stays keeps it near the peak without a jump.
        timeColoring = std::min(timeColoring, 1.0f - timeColoring);
        return;
    }
    Vibro::Pulse(HapticType::LightImpact);
    AudioManager::PlaySound(SoundName::HappyGrainDance);
    StartRoutine(Co_Wave());
    if (!std::exchange(IsColored, true))
        StartRoutine(Co_Coloring());
}

Routine RaspberryGrainObject::Co_Wave()
{
    for (timeColoring = 0.0f; timeColoring < 1.0f; timeColoring += kColoringSpeed * frame::Delta())
    {
        const float wave = Level().waveAnimation(timeColoring);
        // At the middle of the curve 0.87 gives 1 / 0.757, a scale of about 1.32.
        Object().SetLocalScale(1.0f / (wave * wave));
        co_await NextFrame();
    }
    Object().SetLocalScale(1.0f);
    IsColoring = false;
}

Routine RaspberryGrainObject::Co_Coloring()
{
    grainAnimator->SetTrigger("dance");
    particlesGood->SetActive(true);
    if (!smileSpriteRenderer->IsEnabled())
        tween::Scale(smileSpriteRenderer->Object(), 0.0f, 0.35f).From();
    ShowFace(danceSprite);

    for (float t = 0.0f; t < 1.0f; t += kColoringSpeed * frame::Delta())
    {
        // Starts from the normal material each frame, so t is the whole blend so far and does not
        // compound.
        renderer->OwnMaterial() = *Level().normMaterial;
        renderer->OwnMaterial().BlendToward(*Level().happyMaterial, t);
        co_await NextFrame();
    }
    renderer->material = Level().happyMaterial; // shared again, so that all the painted ones are drawn together
}
