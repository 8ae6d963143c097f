#pragma once

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/tween.hpp"
#include "kobbits/orange/orange_section_object.hpp"
#include "level/base_fruit.hpp"

// The orange is peeled by holding a finger on it; then its sections are dragged open, one after another.
class OrangeObject : public BaseFruit
{
public:
    static constexpr int kSections = 8;
    static constexpr float kSkinOff = 0.85f; // the peel progress at which the skin comes free

    using BaseFruit::InitFruit;
    void InitFruit(LevelInfo& level) override;

    Ref<SceneObject> pivot;  // the whole orange
    Ref<SceneObject> center; // turns the current section to the camera
    Ref<Collider> sphereCollider;
    std::array<Ref<OrangeSectionObject>, kSections> sections; // in the order of opening
    Ref<SceneObject> fingerParticlesRoot;
    std::vector<Ref<ParticleSystem>> fingerParticles;
    Ref<Renderer> leafsSkinnedMesh;
    Ref<Animator> leafAnimator;

private:
    // The finger's pull on a section, which carries on for a moment after a release in mid-motion.
    struct Drag
    {
        bool isHeld = false;
        float impulse = 0.0f;
        Tween inertia;

        void StopInertia();
    };

    void OnDestroy() override { _completeHaptic.Kill(); }

    Routine Co_Update();
    Routine Co_Update_OpenLeafs();
    Routine Co_Update_OpenSections();
    Routine OpenSection(Ref<OrangeSectionObject> section);
    Routine Co_Complete();
    void SetSpray(float rate);
    void Lift(float height, float seconds);
    void PlayPulseTrain();
    Sequence PlayHaptic();

    Drag _drag;
    Sequence _completeHaptic;
};

OrangeObject& BuildOrange(SceneObject& root);
