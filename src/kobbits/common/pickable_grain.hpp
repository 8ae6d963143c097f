#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

// What a pea and a drupelet have in common: a face, a body, and the ways a bad one answers the finger.
class PickableGrain : public Component
{
public:
    virtual void ReadyDelete() = 0; // pressed
    void WaitDelete();              // released as the first of a pair
    virtual void HintDelete();      // the partner of one that waits
    virtual void CancleDelete();    // back to rest

    bool IsFlying() const;

    bool IsSick = false; // stays set while it flies off
    int SickType = -1;   // equal for the two of a pair

    Ref<Rigidbody> rigidbody;
    Ref<SphereCollider> sphereCollider;
    Ref<MeshRenderer> renderer;
    Ref<SceneObject> grainTweenTransform; // the model, which the tap states scale
    Ref<Animator> grainAnimator;
    Curve growAnimation;

    Ref<MeshRenderer> smileSpriteRenderer;
    MaterialPtr smileSprite, sickSprite, flySprite, danceSprite, growSprite, fear1Sprite;

protected:
    static constexpr float kGrowSeconds = 0.4f;

    void Squash(float depth);

    // Sounds, takes it out of play and frees its body; it is gone 3 s later.
    void Launch();

    Routine GrowIn();

    // Null shows none.
    void ShowFace(const MaterialPtr& face);

    virtual void ShowTapFace(const MaterialPtr& face) { ShowFace(face); }

private:
    void Calm();
    Routine Co_HintDelete();

    Tween tweenScale;
};
