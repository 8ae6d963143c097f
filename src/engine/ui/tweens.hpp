// Tweens of what is drawn. The target of each is the component, not its object.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

namespace tween
{
inline Tween Fade(Graphic& graphic, float alpha, float seconds)
{
    return Field(graphic, graphic.color.a, alpha, seconds);
}

inline Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    return Field(group, group.alpha, alpha, seconds);
}

inline Tween Fade(Renderer& renderer, float alpha, float seconds)
{
    return Field(renderer, renderer.color.a, alpha, seconds);
}

inline Tween Tint(Graphic& graphic, Color color, float seconds)
{
    return Field(graphic, graphic.color, color, seconds);
}

Tween AnchoredMove(Rect& rect, Vec2 to, float seconds);
Tween Slide(Slider& slider, float value, float seconds);
} // namespace tween
