/*
 * Puts a screen element into its starting state and starts the tween that shows or hides it.
 * AppearAnimation in AnimationBuilder conceals the graphic itself, while the one in level_end
 * plays from what it finds, so there Conceal has to come first. The autoHide form joins the plain
 * appearance, a shake and HideAnimation into one sequence.
 */
#include "menus/common/animation_builder.hpp"

#include "core/util/extensions.hpp"
#include "engine/math/rng.hpp"
#include "engine/ui/tweens.hpp"

namespace
{
constexpr float kStepSeconds = 0.4f;
constexpr float kOvershoot = 1.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kPauseBeforeHide = 0.5f;

void Slide(Rect& rect, int axis, bool becomeVisible)
{
    const auto place = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    // The present position is taken as the visible one. At -80, a show jumps to 80 and slides back
    // to -80, and a hide ends at 80; at 0 nothing would move.
    const float home = rect.AnchoredPosition()[axis];
    const float from = becomeVisible ? -home : home;
    place(from);
    tween::Value(rect, from, -from, kStepSeconds, place);
}
} // namespace

namespace AnimationBuilder
{
void CreateTopAnimation(Rect& rect, bool becomeVisible)
{
    Slide(rect, 1, becomeVisible);
}

void CreateRightAnimation(Rect& rect, bool becomeVisible)
{
    Slide(rect, 0, becomeVisible);
}

void CreateAlphaAnimation(SceneObject& object, bool becomeVisible)
{
    Image& image = *object.Get<Image>();
    // A show keeps the image's own tint while it is invisible and blends to white; a hide turns it
    // white at once.
    image.color = becomeVisible ? image.color.WithAlpha(0.0f) : Color{};
    tween::Tint(image, Color{}.WithAlpha(becomeVisible ? 1.0f : 0.0f), kStepSeconds);
}

void CreateCanvasGroupAnimation(SceneObject& object, bool becomeVisible)
{
    CanvasGroup& group = *object.Get<CanvasGroup>();
    group.alpha = becomeVisible ? 0.0f : 1.0f;
    tween::Fade(group, 1.0f - group.alpha, kStepSeconds);
}

Tween CreateScaleAnimation(Rect& rect, bool becomeVisible)
{
    if (becomeVisible)
        rect.Object().SetLocalScale(0.0f);
    return tween::Scale(rect.Object(), becomeVisible ? 1.0f : 0.0f, kStepSeconds);
}

Sequence AppearAnimation(Graphic& graphic, float time)
{
    level_end::Conceal(graphic);
    return level_end::AppearAnimation(graphic, time);
}

Sequence DisappearAnimation(Graphic& graphic, float time)
{
    graphic.Object().SetLocalScale(1.0f);
    Extensions::SetAlpha(graphic, 1.0f);
    return Sequence(graphic).Append(tween::Scale(graphic.Object(), 0.0f, time));
}
} // namespace AnimationBuilder

namespace level_end
{
Graphic& LabelOf(const Button& button)
{
    // The text must be the first child.
    return *button.Object().Child(0).Get<Text>();
}

void Conceal(Graphic& graphic)
{
    graphic.Object().SetLocalScale(0.0f);
    Extensions::SetAlpha(graphic, 0.0f);
}

Sequence AppearAnimation(Graphic& graphic, float time)
{
    // With a time of 0.3 s the graphic reaches 1.2 after 0.3 s and is back at 1 after 0.8 s.
    return Sequence(graphic)
        .Append(tween::Scale(graphic.Object(), kOvershoot, time))
        .Join(tween::Fade(graphic, 1.0f, time))
        .Append(tween::Scale(graphic.Object(), 1.0f, kSettleSeconds));
}

Sequence AppearAnimation(Graphic& graphic, float time, bool autoHide)
{
    const Sequence sequence = AppearAnimation(graphic, time);
    // Inserted at 0, the shake runs beside the pop-in instead of after it.
    sequence.Insert(0.0f, tween::ShakeRotation(graphic.Object(), kUp * float(rng::Int(30, 60)), time, 2));
    return autoHide ? sequence.Append(HideAnimation(graphic, time)) : sequence;
}

Sequence HideAnimation(Graphic& graphic, float time)
{
    return Sequence(graphic)
        .AppendInterval(kPauseBeforeHide)
        .Append(tween::Scale(graphic.Object(), 0.0f, time))
        .Join(tween::Fade(graphic, 0.0f, time));
}
} // namespace level_end
