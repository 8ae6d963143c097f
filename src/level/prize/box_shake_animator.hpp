#pragma once

#include "core/module.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/scene/template.hpp"

// A full box gets its lid and hops until it is tapped, or for three seconds. It then bursts, and the character that
// was won dances in its place. Its object carries the collider that takes the tap.
class BoxShakeAnimator : public BaseMonoController, public PressListener
{
public:
    void PlayBoxShakeAnimation();
    void SetShackeAnimationActive(bool active);
    void Clear();

    std::vector<Template<>> characters; // by CharacterType
    Ref<SceneObject> kobbitBox;
    Template<> slicedBox;
    Ref<SceneObject> boxCap;
    Template<> confettiParticles;

private:
    void OnPressed() override { Open(); }

    Routine Co_ShakeSound();
    void Open();
    void Burst();
    void RevealCharacter();

    Ref<SceneObject> character;
    bool isActive = false;
};
