/*
 * Passes the steps of a character prize on to the animators it refers to, which must be assigned
 * before a step is called. LoadNextLevelMessage returns it to rest between prizes.
 */
#pragma once

#include "level/prize/box_shake_animator.hpp"
#include "level/prize/kobbit_fly_to_box_animator.hpp"
#include "level/prize/prize_views.hpp"

// A character prize: the gift box.
class KobbitBoxController : public BasePrizeView
{
public:
    void AnimateKobbitFlyToBox(KobbitType kobbitType);

    void PlayBoxShakeAnimation() { boxShakeAnimator->PlayBoxShakeAnimation(); }

    void OnMessage(const LoadNextLevelMessage&);

    Ref<BaseKobbitsBoxFlyAnimator> kobbitFlyToBoxAnimator;
    Ref<BoxShakeAnimator> boxShakeAnimator;
    Ref<SceneObject> kobbitBox;

private:
    void OnWake() override;
    void OnDestroy() override;
};
