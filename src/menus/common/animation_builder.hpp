// How the elements of a screen come and go. Every tween starts at once; keep the handle to kill it.
#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/graphics.hpp"

namespace AnimationBuilder
{
// Slide between the anchored position and its mirror image.
void CreateTopAnimation(Rect& rect, bool becomeVisible);
void CreateRightAnimation(Rect& rect, bool becomeVisible);

// Of the object's image, which turns white.
void CreateAlphaAnimation(SceneObject& object, bool becomeVisible);
void CreateCanvasGroupAnimation(SceneObject& object, bool becomeVisible);
Tween CreateScaleAnimation(Rect& rect, bool becomeVisible);

// Hides the graphic now, and pops it in: `time` to overshoot, and half a second to settle.
Sequence AppearAnimation(Graphic& graphic, float time);
Sequence DisappearAnimation(Graphic& graphic, float time);
} // namespace AnimationBuilder

// The banners and buttons of the screens at a level's end. These start from the graphic as it is.
namespace level_end
{
// A text button's label, which fades apart from its picture.
Graphic& LabelOf(const Button& button);

// Scale and alpha to 0, now.
void Conceal(Graphic& graphic);

// Overshoots while it fades in, and settles.
Sequence AppearAnimation(Graphic& graphic, float time);

// The same with a wobble, and then the hide if asked for.
Sequence AppearAnimation(Graphic& graphic, float time, bool autoHide);
Sequence HideAnimation(Graphic& graphic, float time);
} // namespace level_end
