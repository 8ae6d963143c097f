/*
 * Animates rectangles and sliders through their own setters, so a sliding value is still clamped,
 * moves its fill and raises onValueChanged.
 */
#include "engine/ui/tweens.hpp"

namespace tween
{
Tween AnchoredMove(Rect& rect, Vec2 to, float seconds)
{
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); }, to,
        seconds);
}

Tween Slide(Slider& slider, float value, float seconds)
{
    return To(
        slider, [&slider] { return slider.Value(); }, [&slider](float v) { slider.SetValue(v); }, value, seconds);
}
} // namespace tween
