/*
 * Shows the cross and the replay button after a lost level, and takes them away again. A fail
 * message asks for the layout to be activated, which leads to the entrance animation and then an
 * endless pulse of the cross. A click on the button just sends the replay message. This layout is
 * subscribed to that message too, so the click hides it by the same route as a replay started
 * elsewhere.
 */
#include "menus/main_menu/reset_level_layout.hpp"

#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"

void ResetLevelLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    Messenger::Subscribe<ReplayLevelMessage, FailLevelMessage, LevelCompleteMessage, UserLevelMessage>(*this);
    _resetButton->onClick.Add(*this, OnClickReplay);
}

void ResetLevelLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    // Keep this list the same as the one in LayoutInit, or a destroyed layout stays subscribed to
    // a message.
    Messenger::Unsubscribe<ReplayLevelMessage, FailLevelMessage, LevelCompleteMessage, UserLevelMessage>(*this);
    _resetButton->onClick.Clear();
}

void ResetLevelLayout::OnMessage(const FailLevelMessage&)
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::RESET_LEVEL_LAYOUT, true);
}

void ResetLevelLayout::Hide()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::RESET_LEVEL_LAYOUT, false);
}

void ResetLevelLayout::OnClickReplay()
{
    Messenger::Send<ReplayLevelMessage>();
}

void ResetLevelLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    _resetButton->SetInteractable(true);
    // The last showing may have left its endless pulse running, and that would fight the scales
    // set here.
    _sequence.Kill();
    _redXImage->Object().SetLocalScale(0.0f);
    _resetButton->Object().SetLocalScale(0.0f);
    // The cross grows from 0.5 s to 1.3 s and the button until 2.1 s, so the pulse starts at 2.4
    // s.
    _sequence = Sequence(*this)
                    .AppendInterval(0.5f)
                    .Append(tween::Scale(_redXImage->Object(), 1.0f, 0.8f).With(Ease::OutBack))
                    .Append(tween::Scale(_resetButton->Object(), 1.0f, 0.8f).With(Ease::OutBack))
                    .AppendInterval(0.3f);
    _sequence.OnComplete([this] { Pulse(); });
}

void ResetLevelLayout::OnTransitionOut(Response request)
{
    BaseLayout::OnTransitionOut(std::move(request));
    _resetButton->SetInteractable(false);
}

void ResetLevelLayout::Pulse()
{
    // Kept in the same member as the entrance, so one Kill in OnTransitionIn stops whichever is
    // running.
    _sequence = Sequence(*this);
    // A round shrinks to 0.8 and returns to 1.0, the size it began with, so it repeats without a
    // jump. It lasts 2.6 s.
    for (const float scale : {0.8f, 1.0f})
        _sequence.Append(tween::Scale(_redXImage->Object(), scale, 1.0f).With(Ease::InOutBack)).AppendInterval(0.3f);
    _sequence.Loops(kEndless);
}
