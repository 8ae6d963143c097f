/*
 * Paints the seeds under a held pointer while the fruit spins. RunPainting gathers the seeds and
 * starts the spin; PointerStay paints what it hits, removes it from grainsLeft and reports the
 * share done until progressCounter is reached. PaintLeft covers the remainder, or all the seeds if
 * the stage did not run.
 */
#include "kobbits/pomegranate/garnet_paint_state.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/input/input1.hpp"
#include "core/messenger.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

#include <algorithm>

void GarnetPaintState::RunPainting(std::function<void()> callback)
{
    grainsLeft = Object().GetAllInChildren<Grain>();
    countOfGrains = grainsLeft->size();
    // The bad-seed stage switches off the colliders of good seeds, and the cast in PointerStay
    // needs them.
    for (const Ref<Grain>& grain : *grainsLeft)
        grain->SetColliderEnabled(true);
    tween::Turn(Object(), kUp * 360.0f, 3.5f).With(Ease::Linear).Loops(kEndless);
    onCompleteState = std::move(callback);
}

void GarnetPaintState::OnUpdate()
{
    if (onCompleteState && input::IsHeld() && !Input1::IsPointerOverGameplayUI())
        PointerStay(input::Position());
}

void GarnetPaintState::PointerStay(Vec2 position)
{
    for (const RayHit& hit : physics::SphereCastAll(Camera::Main()->ScreenRay(position), 0.05f, 100.0f))
    {
        const Ref<Grain> grain = hit.object->Get<Grain>();
        // Painted seeds are skipped so that none is danced or sounded again; a z of 0 or more is
        // the far half.
        if (!grain || grain->isHappyGrain || hit.object->Position().z >= 0.0f)
            continue;
        Paint(*grain);
        Instantiate(_paintEffect, *hit.object).StartEffect();
        Vibro::Pulse(HapticType::LightImpact);
        std::erase(*grainsLeft, grain);
    }
    // With 120 seeds and 90 left, painted is 0.25.
    const float painted = 1.0f - float(grainsLeft->size()) / float(countOfGrains);
    Messenger::Send(StageProgressMessage(startProgress + painted, fullProgress));
    // The callback is cleared first, which stops OnUpdate from painting on and keeps the end from
    // running twice.
    if (painted >= progressCounter)
        std::exchange(onCompleteState, nullptr)();
}

void GarnetPaintState::Paint(Grain& grain) const
{
    grain.isHappyGrain = true;
    grain.SetMaterial(*happyGrainMaterial);
    grain.Dance();
    AudioManager::PlaySound(SoundName::GrainPaint);
}

Routine GarnetPaintState::PaintLeft()
{
    std::vector<Ref<Grain>> left = grainsLeft.value_or(Object().GetAllInChildren<Grain>());
    std::ranges::stable_sort(left, {}, [](const Ref<Grain>& grain) { return -grain->Object().Position().y; });
    for (const Ref<Grain>& grain : left)
    {
        Paint(*grain);
        co_await WaitSeconds(0.01f);
    }
}
