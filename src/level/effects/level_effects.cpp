/*
 * Small components that start an effect and clear it away: on level messages, on touch, once its
 * particles have died out, or after a set time.
 */
#include "level/effects/level_effects.hpp"

#include "art/effects/effects.hpp"
#include "core/messenger.hpp"
#include "engine/animation/animator.hpp"
#include "engine/frame.hpp"

#include <algorithm>

void FinishParticles::OnWake()
{
    Messenger::Subscribe<LevelCompleteMessage, LoadNextLevelMessage, LoadPreviousLevelMessage>(*this);
}

void FinishParticles::OnDestroy()
{
    Messenger::Unsubscribe<LevelCompleteMessage, LoadNextLevelMessage, LoadPreviousLevelMessage>(*this);
}

void FinishParticles::OnMessage(const LevelCompleteMessage&)
{
    // A second completion replaces the effect instead of stacking another on it.
    Destroy(particles);
    particles = Instantiate(particlesPrefab, Object());
}

void FinishConfetti::OnTriggerEnter(Collider&)
{
    effects::Play(Object());
    if (const Ref<Animator> animation = Object().GetInChildren<Animator>())
    {
        // The animator is enabled before it is told to play its current state.
        animation->SetEnabled(true);
        animation->Play(animation->CurrentState());
    }
}

void SelfDestroyParticleSystem::StartEffect()
{
    if (std::exchange(isPlayed, true))
        return;
    for (const Ref<ParticleSystem>& system : _particles)
        system->Play();
    // The systems must be playing before the wait begins, or none would be alive and the object
    // would go at once. That is also what happens with an empty list.
    StartRoutine(RemoveWhenStopped());
}

Routine SelfDestroyParticleSystem::RemoveWhenStopped()
{
    co_await WaitUntil(
        [this] { return std::ranges::none_of(_particles, [](auto& system) { return system->IsAlive(); }); });
    Destroy(Object());
}

void DeactivateAfterTime::OnUpdate()
{
    // The time is not refilled, so an object switched on again goes off at its next update unless
    // the time is set anew.
    if ((timeToDeactivate -= frame::Delta()) <= 0.0f)
        Object().SetActive(false);
}
