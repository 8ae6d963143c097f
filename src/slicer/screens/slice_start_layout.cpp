/*
 * Swings a hand across the screen as a hint and turns the first press into the start of the run,
 * then closes its own layout.
 */
#include "slicer/screens/slice_start_layout.hpp"

#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "engine/ui/tweens.hpp"
#include "menus/tutorials/tutor_text_animator.hpp"
#include "slicer/slice_messages.hpp"

void SliceStartLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    const Vec2 rest = handObject->AnchoredPosition();
    // Mirrors x about the anchor: a hand resting at 120 glides to -120 and back, 1.5 seconds each
    // way.
    tween::AnchoredMove(*handObject, {-rest.x, rest.y}, 1.5f).With(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
    tutorTextAnimator->ShowTutorText();
}

void SliceStartLayout::OnPointerDown(Vec2)
{
    Messenger::Send(StartSliceMessage{});
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SLICE_START_LAYOUT, false);
}
