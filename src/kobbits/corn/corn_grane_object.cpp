/*
 * Carries one grain through its life: set up good, perhaps turned bad, pressed, hinted at or let
 * go, and in the end thrown off. Init must run before InitSick, since the collider sizes are
 * multiples of the radius that it stores. Pressing, waiting, letting go and flying each call
 * Interrupt before they set a new scale, so that an older routine or tween can't write over it.
 * Delete and the popcorn path both end in FlyAway, which puts the grain out of reach and destroys
 * its object later.
 */
#include "kobbits/corn/corn_grane_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "engine/frame.hpp"
#include "engine/math/rng.hpp"
#include "engine/scene/template.hpp"
#include "kobbits/common/beckon.hpp"

namespace
{
constexpr float kSmilingShare = 0.2f;
constexpr float kPaintSeconds = 0.3f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kFlightSeconds = 3.0f;

void LightPulse()
{
    Vibro::Pulse(HapticType::LightImpact);
}

void MediumPulse()
{
    Vibro::Pulse(HapticType::MediumImpact);
}
} // namespace

void CornGraneObject::Init(CornCell indXY, bool match, bool turn, bool matchGroup)
{
    IndXY = indXY;
    isMatch = match;
    isTurn = turn;
    _isMatchGroup = matchGroup;
    originalColliderRadius = sphereCollider->Radius();
    Object().SetLayer(layers::Grain);
    ShowFace(rng::Value() < kSmilingShare ? smileSprite : nullptr);
}

void CornGraneObject::InitSick(int side, int badType, bool isGradient)
{
    Side = side;
    BadType = badType;
    IsSick = true;
    // A random starting point keeps the bad grains from shivering in step.
    grainAnimation->Play("GrainBad", 0, rng::Value());
    sphereCollider->SetRadius(originalColliderRadius * 1.5f);
    Object().SetLayer(layers::Sick);

    const std::span<const MaterialPtr> looks = isGradient ? badMaterialsGradient : badMaterials;
    renderer->material = looks[Clamp(badType, 0, static_cast<int>(looks.size()) - 1)];
    ShowFace(ShowsOrder() ? nullptr : sickSprite);
    if (ShowsOrder())
        Instantiate([&](SceneObject& root) { orderMark(root, badType); }, *dotsRoot);
}

void CornGraneObject::ReadyDelete()
{
    LightPulse();
    AudioManager::PlaySound(SoundName::SadGrainTap);
    Interrupt();
    ShowFace(ShowsOrder() ? nullptr : fear1Sprite);
    tweenScale = tween::ScaleZ(Object(), 0.6f, 0.2f);
}

void CornGraneObject::WaitDelete()
{
    // With the 0.165 that BuildGrain sets, this radius drops to about 0.017, while Hint gives the
    // partner 0.33, so a tap near both favours the partner.
    sphereCollider->SetRadius(originalColliderRadius * 0.1f);
    MediumPulse();
    Interrupt();
    tweenScale = tween::Scale(Object(), 1.35f, 1.0f).With(Ease::OutElastic);
}

Routine CornGraneObject::Hint()
{
    sphereCollider->SetRadius(originalColliderRadius * 2.0f);
    co_await WaitSeconds(kBeckonDelay);
    // Never ends by itself; Interrupt stops it when the grain is pressed, let go or deleted.
    while (true)
    {
        tweenScale.Kill();
        tweenScale = Beckon(Object());
        co_await WaitSeconds(kBeckonPeriod);
    }
}

void CornGraneObject::CancleDelete()
{
    sphereCollider->SetRadius(originalColliderRadius);
    LightPulse();
    Interrupt();
    tweenScale = tween::Scale(Object(), 1.0f, 0.35f).With(Ease::OutBack);
}

void CornGraneObject::Delete()
{
    // Marked at once, while the object still exists, so that OfType and the bonus stages leave the
    // grain out during its flight.
    _isDeleted = true;
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    if ((_isMatchGroup || !isMatch) && !isTurn)
        ShowFace(flySprite);
    FlyAway("CornGrainFlight");
}

void CornGraneObject::SetCornStatus(float speed)
{
    const auto swell = [this](float status) {
        _popCornStatus = status;
        // The random part is drawn anew at each step, which makes the grain tremble. At status 1
        // the scale lies between 1.42 and 1.6.
        Object().SetLocalScale(Lerp(1.0f, 1.6f, _popCornStatus - rng::Float(0.0f, 0.3f)));
    };
    // The speed is in status per second: the burner's 2.5 makes the swelling last 0.4 seconds.
    tween::Value(*this, 0.0f, 1.0f, speed, swell).SpeedBased().OnComplete([this] { DeleteAsPopCorn(); });
}

void CornGraneObject::DeleteAsPopCorn()
{
    Object().SetParent(Object().Parent()->Parent()); // out of the turning holder
    renderer->SetEnabled(false);
    smileSpriteRenderer->SetEnabled(false);
    popCorn->SetActive(true);
    popCorn->SetLocalEuler({rng::Float(-45.0f, 45.0f), rng::Float(-45.0f, 45.0f), rng::Float(-45.0f, 45.0f)});
    AudioManager::PlaySound(SoundName::PopcornPop);
    FlyAway("PopCornGrainFlight");
}

void CornGraneObject::Fry()
{
    if (isFry)
        return;
    isFry = IsFryed = true;
    StartRoutine(Paint());
}

Routine CornGraneObject::Paint()
{
    AudioManager::PlaySound(SoundName::GrainPaint);
    LightPulse();
    grainAnimation->SetTrigger("dance");
    ShowFace(frySprite);
    for (float time = 0.0f; time < kPaintSeconds; time += frame::Delta())
    {
        const float progress = time / kPaintSeconds;
        Object().SetLocalScale(fryAnimation(progress));
        // A grain that was painted before already has the shared look, and keeps it instead of
        // getting a copy to blend.
        if (renderer->material != happyMaterial)
            renderer->OwnMaterial().BlendToward(*happyMaterial, progress);
        co_await NextFrame();
    }
    renderer->material = happyMaterial; // shared again, so that the painted grains are drawn together
    Object().SetLocalScale(1.0f);
    isFry = false;
    ShowFace(danceSprite);
}

Routine CornGraneObject::Grow(float delay)
{
    Object().SetLocalScale(0.0f);
    co_await WaitSeconds(delay);
    Object().SetLayer(layers::Grain);
    LightPulse();
    AudioManager::PlaySound(SoundName::GrainFrow);
    ShowFace(growSprite);

    bool hasPulsed = false;
    for (float growth = 0.0f; growth < 1.0f; growth += frame::Delta() / kGrowSeconds)
    {
        Object().SetLocalScale(growAnimation(growth));
        if (growth > 0.5f && !std::exchange(hasPulsed, true))
            MediumPulse();
        co_await NextFrame();
    }
    // A long frame can carry the growth from below one half to past 1, and the loop then ends
    // without its pulse.
    if (!hasPulsed)
        MediumPulse();
    Object().SetLocalScale(1.0f);
    ShowFace(smileSprite);
}

void CornGraneObject::ShowFace(const MaterialPtr& sprite)
{
    smileSpriteRenderer->Object().SetActive(sprite != nullptr);
    if (sprite)
        smileSpriteRenderer->material = sprite;
}

void CornGraneObject::Interrupt()
{
    StopAllRoutines();
    tweenScale.Kill();
}

void CornGraneObject::FlyAway(std::string_view flight)
{
    Interrupt();
    MediumPulse();
    sphereCollider->SetEnabled(false);
    sphereCollider->SetRadius(0.0f);
    // Undoes a press, hint or swell, since the flight scales only the model below.
    Object().SetLocalScale(1.0f);
    // Makes CornGrainSeat hold still during the flight, and takes the grain off the layer on which
    // TappedGrain looks for bad ones.
    Object().SetLayer(layers::Struck);
    trails->SetActive(true);
    grainAnimation->Play(flight);
    Destroy(Object(), kFlightSeconds);
}
