/*
 * Completes the running tween before starting the next, so a press and a release never pull at the
 * scale together.
 */
#include "menus/common/button_scale_animator.hpp"

#include "app/haptics/vibro.hpp"

void ButtonScaleAnimator::ScaleTo(Vec3 scale, float seconds, const TweenerEasingData& easing)
{
    tweenerCore.Complete();
    tweenerCore = easing.DoEase(tween::Scale(Target(), scale, seconds));
    Vibro::Pulse(HapticType::LightImpact);
}
