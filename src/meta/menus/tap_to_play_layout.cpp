/*
 * Shows one hint at a time, after the delay that its MetaTutorMessage asks for. OnMessage drops a
 * pending hint, hides them all and starts a timer; Show then activates the layout, turns the
 * picture and sets the text pulsing. A message without a matching hint hides the layout instead.
 */
#include "meta/menus/tap_to_play_layout.hpp"

#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "meta/wobble.hpp"

#include <algorithm>

namespace
{
constexpr WobbleShape kPulse{0.1f, 0.1f, 0.25f, 0.8f, Ease::OutQuad};
}

void TapToPlayLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    Messenger::Subscribe<MetaTutorMessage>(*this);
}

void TapToPlayLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    Messenger::Unsubscribe<MetaTutorMessage>(*this);
}

void TapToPlayLayout::OnMessage(const MetaTutorMessage& message)
{
    // Otherwise an older hint that is still waiting could appear on top of the newer one.
    _delayTween.Kill();
    const auto found = std::ranges::find(_metaTutors, message.MetaTutorType, &MetaTutor::_metaTutorType);
    if (found == _metaTutors.end() || message.MetaTutorType == META_TUTOR_EMPTY)
        return LayoutEvents::SendSetLayoutActiveEvent(Layouts::META_TAP_TO_PLAY, false);
    for (const MetaTutor& tutor : _metaTutors)
        tutor._rectTransform->Object().SetActive(false);
    // The tutor and the message are captured as copies, because the message reference may be gone
    // when the timer fires.
    _delayTween =
        tween::After(*this, message.Delay, [this, tutor = *found, message] { Show(tutor, message.Direction); });
}

void TapToPlayLayout::Show(const MetaTutor& tutor, int direction)
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::META_TAP_TO_PLAY, true);
    // A direction of -1 gives an x scale of -1, which mirrors the picture.
    if (tutor._image)
        tutor._image->Object().SetLocalScale({Sign(float(direction)), 1.0f, 1.0f});
    _tutorTextSequence.Kill();
    tutor._rectTransform->Object().SetActive(true);
    // A pulse killed halfway can leave the text stretched.
    tutor._text->Object().SetLocalScale(1.0f);
    if (tutor._metaTutorType != META_TUTOR_TAP_TO_RETURN)
        _tutorTextSequence = Wobble(tutor._text->Object(), kPulse);
}
