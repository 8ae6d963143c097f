#pragma once

#include "app/data/meta_types.hpp"
#include "app/services/tamble_app.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

// Floats over a car and offers a refused object for an ad. It takes taps while it is both activated and shown.
class BaseBubble : public Component
{
public:
    virtual const char* PlacementID() const = 0;
    virtual void OnShowRewaded() = 0;

    // Needs at least one refused object of the bubble's kind.
    virtual void Activate(SceneObject& target);
    virtual void Deactivate();
    virtual void Show();
    virtual void Hide();
    void ShowRewarded(const std::string& rewardedAdId, std::function<void()> onComplete);

    Ref<SceneObject> _transformActivate;
    Ref<SceneObject> _transformShow;
    Ref<SceneObject> _transformJump;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteRenderer> _typeSpriteRenderer;
    Ref<Collider> _collider;
    std::vector<TexturePtr> _typeSprites; // by type
    Ref<BaseBubble> _clearOf;             // kept above it where both wait at an edge of the screen

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool _isOn = false;
    bool _isShow = true;
    bool _isTranslated = false; // it has reached its car, and now follows it
    float _tailAngle = 0.0f;    // toward the car, when the bubble is beside it
    Vec2 _shownAt{};            // on the screen, in pixels
    Ref<SceneObject> _target;
    Ref<SceneObject> _targetOld;
    Sequence _buttonSequence;
    Tween _activateTween;
    Tween _translateTarget;
};

class CharacterBubble : public BaseBubble
{
public:
    const char* PlacementID() const override { return TambleApp::AD_REWARDED_CLAIM_CHARACTER_META; }

    void OnShowRewaded() override;
    void Activate(SceneObject& target) override;

private:
    CharacterType _characterType = CHARACTER_MAX1;
};

class TruckBubble : public BaseBubble
{
public:
    const char* PlacementID() const override { return TambleApp::AD_REWARDED_CLAIM_CAR_META; }

    void OnShowRewaded() override;
    void Activate(SceneObject& target) override;

private:
    TruckType _truckType = TRUCK_0;
};
