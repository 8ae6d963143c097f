// Two overlays that show where the finger is, for recording the game. The developers' panel switches them on.
#pragma once

#include "core/input/listeners.hpp"
#include "core/layouts/base_layout.hpp"

class InputModule;
class ParticleSystem;
class Trail;

// A hand that follows the finger over the interface.
class HandLayout : public BaseLayout, public IPointerListener
{
public:
    void LayoutInit() override;
    void ControllerDestroy() override;

    void UpdateActiveState(bool activeState) { handHolder->SetActive(activeState); }

    void PointerDown(Vec2 position) override;
    void PointerStay(Vec2 position) override;
    void PointerUp(Vec2 position) override;

    Ref<SceneObject> handObject, handObjectPressed, handHolder;
    Color transparentColor = Color{}.WithAlpha(0.0f);
    Color initialColor;

private:
    void OnDestroy() override;
    void ShowPressed(bool pressed);

    Ref<InputModule> inputModule;
    Sequence handAppearAnimation;
};

// A streak with sparkles that follows the finger through the scene.
class TrailLayout : public BaseLayout, public IPointerListener
{
public:
    void LayoutInit() override;

    void UpdateActiveState(bool activeState) { _isEnabled = activeState; }

    void PointerDown(Vec2 position) override;
    void PointerStay(Vec2 position) override;
    void PointerUp(Vec2 position) override;

    float _distance = 10.0f; // from the camera, at a field of view of `_startFov`
    Ref<SceneObject> _trailParent;
    Ref<Trail> _trailRenderer;
    Ref<ParticleSystem> _particles;
    float _startFov = 60.0f;

private:
    void OnDestroy() override;

    Ref<InputModule> inputModule;
    bool _isEnabled = false;
};

// Both are active from the start: nothing asks for them to be shown.
HandLayout& BuildHandLayout(SceneObject& parent);
TrailLayout& BuildTrailLayout(SceneObject& parent);
