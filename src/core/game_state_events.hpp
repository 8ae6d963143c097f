/*
 * Holds the shared events for changes of game state, with a sender for each. A sender hands its
 * event and a line of text to Fire, which logs the line and then raises the event. Listeners use
 * the events directly; code that wants a change calls a sender, so the request is logged.
 */
#pragma once

#include "engine/event.hpp"

// Every change of game state is asked for here.
class GameStateEvents
{
public:
    static inline Event<> OnEnterSplashState, OnEnterMenuState, OnEnterGameplayState, OnEnterMetaGameStateEvent,
        OnEnterSawSlicerStateEvent, OnReloadState;

    static void SendEnterSplashStateEvent() { Fire("Fire splash state event", OnEnterSplashState); }

    static void SendEnterMenuStateEvent() { Fire("Fire menu state event", OnEnterMenuState); }

    static void SendEnterGameplayStateEvent() { Fire("Fire gampelay state event", OnEnterGameplayState); }

    static void SendEnterMetaGameStateEvent() { Fire("Fire meta gameplay state event", OnEnterMetaGameStateEvent); }

    static void SendEnterSawSlicerStateEvent()
    {
        Fire("Fire saw slicer gameplay state event", OnEnterSawSlicerStateEvent);
    }

    static void SendReloadStateEvent() { Fire("Fire reload state event", OnReloadState); }

private:
    static void Fire(std::string_view line, const Event<>& event);
};
