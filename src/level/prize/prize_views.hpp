#pragma once

#include "app/level_messages.hpp"
#include "core/module.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

// The glow behind a prize, on the object of its sprite: it fades in and pulses.
class BaseBackgroundAnimator : public BaseMonoController
{
public:
    void PlayBackgroundAnimation();
    void StopBackgroundAnimation();

private:
    virtual void Place() = 0;

    Tween alphaSequence;
};

class BoxBackgroundAnimator : public BaseBackgroundAnimator
{
    void Place() override; // before the main camera
};

class SliceBackgroundAnimator : public BaseBackgroundAnimator
{
    void Place() override { Object().SetLocalPosition(kZero); }
};

class BasePrizeView : public BaseMonoController
{
public:
    Ref<BaseBackgroundAnimator> backgroundAnimator;
};

// A truck or rails prize: a silhouette that fills with colour as its box of levels does, and hops when it is full.
class ObjectPrizeView : public BasePrizeView
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    // `picture` is the prize that is being won.
    void AnimatePrize(TexturePtr picture);
    void Clear();
    void OnMessage(const LevelProgressMessage& message);

    Ref<SceneObject> spriteHolder;
    Ref<SpriteRenderer> truckSprite;

private:
    Routine AnimateTruckPrize();
};

// Shared by the prizes.
namespace prize
{
// Switches every in-level layout off.
void HideLevelLayouts();
bool IsInRunner();

// From the step before the reported one to that step plus `extra`, after the screen has come in.
Tween Fill(const Referable& owner, const MaterialPtr& material, const LevelProgressMessage& progress,
           float extra = 0.0f);

// Hides the in-level layouts, and drops a silhouette from above to its resting place, with a stretch and a bounce.
void DropIn(SceneObject& holder, float restY, Vec3 restScale);

// Two hops and a rest, for ever. The holder stretches by 0.01 on the first or on both.
void Hop(SceneObject& holder, float height, bool stretchesTwice);
} // namespace prize
