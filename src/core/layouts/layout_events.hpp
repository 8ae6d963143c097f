/*
 * Lets code change layouts by name without knowing their controller. Each Send method raises one
 * shared static event, and the subscribed controllers look the name up among their own layouts.
 */
#pragma once

#include "core/layouts/layouts.hpp"
#include "engine/event.hpp"

// Shows and hides registered layouts by name, whichever menu module owns them.
class LayoutEvents
{
public:
    // Shows or hides one layout beside the active one, without a swap.
    static inline Event<std::string_view, bool> OnSetLayotActive;
    static inline Event<std::string_view> OnSwapLayouts;
    // Carries no name: each controller goes back to the layout it recorded itself.
    static inline Event<> OnTransitionToPreviousLayout;
    static inline Event<bool> OnLayoutSystemChangeActive;

    static void SendSetLayoutActiveEvent(std::string_view layoutName, bool active)
    {
        OnSetLayotActive.Raise(layoutName, active);
    }

    static void SendSwapLayoutsEvent(std::string_view layoutName) { OnSwapLayouts.Raise(layoutName); }

    static void SendTransitionToPreviousLaoutEvent() { OnTransitionToPreviousLayout.Raise(); }

    static void SendLayoutSystemChangeActiveEvent(bool activeState) { OnLayoutSystemChangeActive.Raise(activeState); }
};
