/*
 * Connects LayoutEvents to the layouts registered here by name. A swap hides the active layout,
 * waits for its fade, then shows the new one and records both, so that a later event can go back.
 * Switching a single layout on or off leaves that record alone. Layouts must be registered before
 * an event can find them.
 */
#include "core/layouts/layout_controller.hpp"

void BaseLayoutController::ControllerInit()
{
    LayoutEvents::OnSwapLayouts.Add(*this, [this](std::string_view name) { HandleLayoutEvent(name); });
    LayoutEvents::OnSetLayotActive.Add(
        *this, [this](std::string_view name, bool on) { HandleSetLayoutActiveEvent(name, on); });
    LayoutEvents::OnTransitionToPreviousLayout.Add(*this, [this] { HandleTransitionToPreviousLayoutEvent(); });
}

// The handlers hold a pointer to this controller, so they are removed, by the same owner they were
// added with, before the layouts are shut down.
void BaseLayoutController::ControllerDestroy()
{
    LayoutEvents::OnSwapLayouts.Remove(*this);
    LayoutEvents::OnSetLayotActive.Remove(*this);
    LayoutEvents::OnTransitionToPreviousLayout.Remove(*this);
    for (const auto& [name, layout] : layoutsDictionary)
        if (layout)
            layout->ControllerDestroy();
}

void MenuLayoutController::RegisterLayout(BaseLayout& layout, std::string_view layoutName)
{
    // A second layout under the same name replaces the first in the table.
    layoutsDictionary[std::string(layoutName)] = layout;
    layout.LayoutInit();
}

void MenuLayoutController::RegisterHookedLayout(BaseLayout& layout, std::string_view layoutName)
{
    // Being switched off again before LayoutInit, the layout is recorded as hidden, and a later
    // show is not taken for the present state.
    layout.Object().SetActive(true);
    layout.Object().SetActive(false);
    RegisterLayout(layout, layoutName);
}

Ref<BaseLayout> MenuLayoutController::GetLayout(std::string_view layoutName) const
{
    const auto found = layoutsDictionary.find(layoutName);
    // Null stands for a name that is not registered in this controller.
    return found == layoutsDictionary.end() ? nullptr : found->second;
}

void MenuLayoutController::HandleLayoutEvent(std::string_view layoutName)
{
    mPreviousLayout = mActiveLayout;
    SwapLayoutStates(mActiveLayout, GetLayout(layoutName));
    console::Info("[Layouts transition] Transition to " + std::string(layoutName));
}

void MenuLayoutController::HandleSetLayoutActiveEvent(std::string_view layoutName, bool activeState)
{
    // The active and previous layouts are not updated, so a later swap does not hide a layout that
    // was shown this way.
    if (const Ref<BaseLayout> layout = GetLayout(layoutName))
        layout->SetActiveStateSync(nullptr, activeState);
    console::Info("[Layouts transition] Enable layout " + std::string(layoutName));
}

void MenuLayoutController::SwapLayoutStates(Ref<BaseLayout> previousLayout, Ref<BaseLayout> newLayout)
{
    // This can run after a whole fade, when the controller or the new layout may be gone, so both
    // are held as Refs and tested.
    const auto showNew = [self = Ref(this), newLayout](bool) {
        if (!self || !newLayout)
            return;
        EnableLayout(*newLayout);
        self->mPreviousLayout = std::exchange(self->mActiveLayout, newLayout);
    };
    if (previousLayout)
        previousLayout->SetActiveStateSync(showNew, false);
    else
        showNew(true);
}

std::unique_ptr<MenuLayoutController> MenuModule::CreateLayoutController()
{
    auto controller = std::make_unique<MenuLayoutController>();
    // The controller is subscribed before it is returned. The caller owns it and ends the
    // subscriptions with ControllerDestroy.
    controller->ControllerInit();
    return controller;
}
