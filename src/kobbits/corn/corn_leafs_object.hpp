#pragma once

#include "engine/animation/animator.hpp"
#include "engine/math/curve.hpp"
#include "engine/physics/falling_body.hpp"

// The husk: it shows how far each leaf is open, from 0 to 1, and drops off at the end.
class CornLeafsObject : public Component
{
public:
    static constexpr int kLeafCount = 6;

    void OnChangeSwipeLeaf(int currentLeaf, float time);

    // A released leaf wobbles and comes back to where it was let go.
    Routine Co_PlayLeafIdle(float lastSwipeLeaf, int currentLeaf);

    void OnComplete();

    Ref<FallingBody> rigidbody;
    std::vector<Ref<Animator>> leafsAnimator;
    Curve leafsIdleAnimation; // in percent of the opening
    RoutineHandle coroutineUpdate;
};
