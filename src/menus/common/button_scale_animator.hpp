#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

// The ease of one tween: a named kind, or a curve.
struct TweenerEasingData
{
    Tween DoEase(Tween tween) const { return enabledAnimationCurve ? tween.With(animationCurve) : tween.With(ease); }

    bool enabledAnimationCurve = false;
    Curve animationCurve{};
    Ease ease = Ease::OutQuad;
};

// Squeezes a button while the finger is on it, with a light pulse each way.
class ButtonScaleAnimator : public Component, public PointerHandler
{
public:
    SceneObject& Target() const { return target ? *target : Object(); }

    float pressDuration = 0.08f;
    float releaseDuration = 0.15f;
    Vec3 pressedScale{0.9f};
    Vec3 initialScale{1.0f};
    TweenerEasingData pressEase;
    TweenerEasingData releaseEase;
    Ref<SceneObject> target; // optional

private:
    void OnPointerDown(Vec2) override { ScaleTo(pressedScale, pressDuration, pressEase); }

    void OnPointerUp(Vec2) override { ScaleTo(initialScale, releaseDuration, releaseEase); }

    void ScaleTo(Vec3 scale, float seconds, const TweenerEasingData& easing);

    Tween tweenerCore;
};
