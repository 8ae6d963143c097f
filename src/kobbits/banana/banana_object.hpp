#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/falling_body.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

// A banana's peel, which drops off once it is open.
class BananaLeafsObject : public Component
{
public:
    void FallDown();

    Ref<FallingBody> rigidbody;

private:
    void OnWake() override { rigidbody->isKinematic = true; }
};

// One banana. Dragging down opens the leaf in front, and the banana then turns to show the next.
class BananaObject : public Component
{
public:
    static constexpr int kLeafCount = 5;
    static constexpr float kLeafDegrees = 360.0f / kLeafCount;
    static constexpr float kOpen = 0.8f;
    static constexpr const char* kLeafState = "open leaf"; // on one layer for each leaf; its time is the opening

    Routine Co_Update_Leafs(int currentStage, int countStagesAll);
    Routine Co_CompleteDance(); // endless

    Ref<SceneObject> center; // tilts under the finger
    Ref<BananaLeafsObject> bananaLeafsObject;
    Ref<Animator> bananaLeafsAnimator;
    Curve bananaLeafsAnimation; // a leaf's spring-back
    Ref<SpriteRenderer> smileSpriteRenderer;
    MaterialPtr openSmile;
    Curve rotationAnimation; // both over one cycle of the dance
    Curve scaleAnimation;

private:
    // The finger's work on the leaf in front. Heights are shares of the screen.
    struct Drag
    {
        float lastHeight = 0.0f;
        float impulse = 0.0f; // opening a frame
        Tween release{};      // lets the impulse die away after the finger has lifted
        float lastOpening = 0.0f;
        float springTime = 0.0f;
    };

    void OnUpdate() override;

    void BeginLeaf(int leaf, Vec3 startRotation);
    void FollowFinger();
    void PullLeaf(int leaf);
    void SpringBack(int leaf);
    void FinishLeaf(int leaf);
    Routine Co_OpenLeafIdle(float lastSwipeLeaf, int currentLeaf);
    void ShowLeaf(int leaf, float opening);

    float swipeLeaf = 0.0f; // the opening of the leaf in front
    bool isMouseDown = false;
    float timeLiaf = 0.0f; // how far the tilt is engaged
    Drag _drag;
};
