#pragma once

#include "app/kobbit_type.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"

class Match3dField;
class Match3dSorting;

// A loose fruit on the table, which can be dragged, thrown or tapped until a plate takes it.
class Match3dFruit : public Component, public ContactListener
{
public:
    void OnPointerDown();
    void OnPointerUp();
    void Click();
    void Fade();

    void DisableInteractive() { _isEnabled = false; }

    // For a plate that takes it: out of play, and moved by tweens alone.
    void Take();

    // For a plate that does not. A fruit in the player's hand is left alone.
    void Reject(Vec3 impulse);

    bool IsEnabled() const { return _isEnabled; }

    bool IsPressed() const { return _isPressed; }

    Vec3 StartScale() const { return _startScale; }

    std::vector<Ref<MeshRenderer>> _meshes;
    Ref<Rigidbody> _rigidBody;
    KobbitType _kobbitType = KOBBIT_UNDEFINED;
    Ref<Match3dField> field;
    Ref<Match3dSorting> Controller; // none in the pair game
    bool IsMagnitig = false;        // from a grab until it comes to rest: plates take only what the player sent them

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnContactBegin(Collider& other) override;
    void ChangePosition();
    bool OfferToNearPlates();

    bool _isEnabled = false;
    bool _isPressed = false;
    Vec3 _lastOffset;
    Vec3 _startScale;
    Vec2 _lastInputPosition;
    float _timerClick = 0.0f;
    bool _isClick = false;
};
