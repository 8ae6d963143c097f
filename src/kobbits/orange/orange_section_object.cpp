/*
 * Poses one section of the orange. Init starts two routines that run side by side: one advances
 * the idle clock, the other sets the hinge each frame from that clock and openProgress. Open and
 * OpenEnd move the hinge only through those values, until Complete stops both routines and turns
 * the hinge itself.
 */
#include "kobbits/orange/orange_section_object.hpp"

#include "engine/frame.hpp"
#include "engine/tween/tween.hpp"

void OrangeSectionObject::Init(int side)
{
    Side = side;
    StartRoutine(Co_PlayIdle());
    StartRoutine(Co_Open());
}

void OrangeSectionObject::Open(float progress)
{
    if (_isComplete)
        return;
    splashParticles->SetActive(true);
    StopIdle();
    openProgress = progress;
}

void OrangeSectionObject::OpenEnd()
{
    if (!std::exchange(_isComplete, true))
        StartRoutine(Co_OpenEnd());
}

void OrangeSectionObject::Complete(float startTime)
{
    // Co_Open would otherwise overwrite the wave's rotation every frame.
    StopAllRoutines();
    StartRoutine(Co_Complete(startTime));
}

Routine OrangeSectionObject::Co_PlayIdle()
{
    while (true)
    {
        if (timeIdle < 1.0f)
            timeIdle += frame::Delta();
        co_await NextFrame();
    }
}

Routine OrangeSectionObject::Co_Open()
{
    if (_isComplete)
        co_return;
    while (true)
    {
        // The wiggle scales with the progress, so a closed section keeps still. With BuildOrange's
        // curves, a progress of 0.7 gives 0.6 * 90 = 54 degrees, and the wiggle adds at most 6.3.
        const float angle = openAnimation(openProgress) * 90.0f + openProgress * openIdleAnimation(timeIdle);
        pivot->SetLocalEuler({0.0f, 0.0f, angle});
        co_await NextFrame();
    }
}

Routine OrangeSectionObject::Co_OpenEnd()
{
    const float from = openProgress;
    for (float share = 0.0f; share < 1.0f; share += frame::Delta() * 5.0f)
    {
        openProgress = Lerp(from, 1.0f, share);
        co_await NextFrame();
    }
    // The loop can end on a share just short of 1.
    openProgress = 1.0f;
    PlayIdle();
}

Routine OrangeSectionObject::Co_Complete(float startTime)
{
    co_await WaitSeconds(0.3f);
    // Read once, so that each frame's wave is applied to the same open pose and does not add up.
    const Quat open = pivot->LocalRotation();
    tween::Field(*smileSpriteRenderer, smileSpriteRenderer->color.a, 1.0f, 0.5f);
    for (float amplitude = 0.0f, phase = startTime;;)
    {
        amplitude = Clamp01(amplitude + frame::Delta() * 0.5f);
        phase = Repeat(phase + frame::Delta() * 1.5f, 1.0f);
        pivot->SetLocalRotation(open * Euler(0.0f, 0.0f, completeAnimation(phase) * amplitude * -45.0f));
        // Laughs only around the crest, and not before the amplitude has grown for 1.2 s.
        const bool isHappy = phase > 0.15f && phase < 0.85f && amplitude > 0.6f;
        smileSpriteRenderer->material = isHappy ? happySprite : smileSprite;
        co_await NextFrame();
    }
}
