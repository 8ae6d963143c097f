#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

// A place on the cob. Rows count from the bottom.
struct CornCell
{
    int column = 0;
    int row = 0;

    bool operator==(const CornCell&) const = default;
};

// One grain: all that it shows and does, and none of the rules. Its layer tells the rays what it is.
class CornGraneObject : public Component
{
public:
    void Init(CornCell indXY, bool match, bool turn, bool matchGroup);
    void InitSick(int side, int badType, bool isGradient);

    void InitGrow(float delay) { StartRoutine(Grow(delay)); }

    void ReadyDelete(); // pressed
    void WaitDelete();  // waits for its partner

    void HintDelete() { StartRoutine(Hint()); }

    void CancleDelete();
    void Delete();

    // Swells for 1 / speed seconds, then pops.
    void SetCornStatus(float speed);
    void DeleteAsPopCorn();

    // Paints it. A painted grain dances again.
    void Fry();

    bool IsDeleted() const { return _isDeleted; }

    Ref<SphereCollider> sphereCollider;
    Ref<MeshRenderer> renderer;
    Curve growAnimation;
    Curve fryAnimation;
    Ref<Animator> grainAnimation;
    Ref<SceneObject> trails;
    Ref<SceneObject> dotsRoot;
    std::function<void(SceneObject& root, int order)> orderMark; // few grains need one, so it is built on demand
    Ref<SceneObject> popCorn;
    Ref<MeshRenderer> smileSpriteRenderer;
    MaterialPtr smileSprite, sickSprite, flySprite, frySprite, danceSprite, growSprite, fear1Sprite;
    MaterialPtr normMaterial, happyMaterial;
    std::span<const MaterialPtr> badMaterials, badMaterialsGradient;

    bool IsSick = false;
    bool IsFryed = false;
    CornCell IndXY;
    int Side = 0;
    int BadType = -1; // by the rule: its colour, its pair or group, or its place in the order

private:
    Routine Hint();
    Routine Paint();
    Routine Grow(float delay);

    bool ShowsOrder() const { return isTurn && !_isMatchGroup; }

    void ShowFace(const MaterialPtr& sprite);
    void Interrupt();
    void FlyAway(std::string_view flight);

    float originalColliderRadius = 0.0f;
    bool isMatch = false;
    bool isTurn = false;
    bool _isMatchGroup = false;
    Tween tweenScale;
    float _popCornStatus = 0.0f;
    bool _isDeleted = false;
    bool isFry = false;
};

using CornGrains = std::vector<Ref<CornGraneObject>>;
