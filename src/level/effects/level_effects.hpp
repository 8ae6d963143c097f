#pragma once

#include "app/level_messages.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/scene/template.hpp"

// Shows the level-complete effect until the player moves on.
class FinishParticles : public Component
{
public:
    void OnMessage(const LevelCompleteMessage&);

    void OnMessage(const LoadNextLevelMessage&) { Destroy(particles); }

    void OnMessage(const LoadPreviousLevelMessage&) { Destroy(particles); }

    Template<> particlesPrefab;

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<SceneObject> particles;
};

// Plays the particle systems in its object, and its animation if it has one, when something hits or enters its
// collider.
class FinishConfetti : public Component, public ContactListener, public TriggerListener
{
    void OnContactBegin(Collider& other) override { OnTriggerEnter(other); }

    void OnTriggerEnter(Collider&) override;
};

// Plays its systems once, and removes its object when they have all stopped.
class SelfDestroyParticleSystem : public Component
{
public:
    void StartEffect();

    std::vector<Ref<ParticleSystem>> _particles;

private:
    Routine RemoveWhenStopped();

    bool isPlayed = false;
};

class DeactivateAfterTime : public Component
{
public:
    float timeToDeactivate = 3.0f;

private:
    void OnUpdate() override;
};
