/*
 * Splits layout handling into a base that subscribes to events and stores layouts, and a menu
 * controller that decides what the events do. The base's handlers are empty, so a derived class
 * overrides just those it wants. All showing and hiding ends in BaseLayout::SetActiveStateSync,
 * which ignores a request for the state a layout already has.
 */
#pragma once

#include "core/layouts/base_layout.hpp"
#include "core/layouts/layout_events.hpp"

#include <map>

// Keeps a menu module's layouts by name, and answers LayoutEvents for them.
class BaseLayoutController : public BaseController
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    virtual void HandleLayoutEvent(std::string_view) {}

    virtual void HandleSetLayoutActiveEvent(std::string_view, bool) {}

    virtual void HandleTransitionToPreviousLayoutEvent() {}

    virtual void TransitionToPreviousLayout() {}

    virtual void SwapLayoutStates(Ref<BaseLayout>, Ref<BaseLayout>) {}

    // Neither helper passes a response, so a caller that must wait for the fade calls
    // SetActiveStateSync itself.
    static void DisableLayout(BaseLayout& exitLayout) { exitLayout.SetActiveStateSync(nullptr, false); }

    static void EnableLayout(BaseLayout& enableLayout) { enableLayout.SetActiveStateSync(nullptr, true); }

protected:
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Ref<BaseLayout>, std::less<>> layoutsDictionary;
    // Changed by a swap once the new layout is being shown, so during the fade out it is still the
    // old one.
    Ref<BaseLayout> mActiveLayout;
    Ref<BaseLayout> mPreviousLayout;
};

class MenuLayoutController : public BaseLayoutController
{
public:
    // Registers the layout of the container's child of that name.
    template <class T>
    T& CreateLayout(const SceneObject& container, std::string_view layoutName)
    {
        // The child must exist and carry a T, since both results are used without a test.
        T& layout = *container.FindChild(layoutName)->Get<T>();
        RegisterLayout(layout, layoutName);
        return layout;
    }

    void RegisterLayout(BaseLayout& layout, std::string_view layoutName);

    // Wakes the layout first, so that it hears its messages while it is hidden.
    void RegisterHookedLayout(BaseLayout& layout, std::string_view layoutName);
    Ref<BaseLayout> GetLayout(std::string_view layoutName) const;

    void HandleLayoutEvent(std::string_view layoutName) override;
    void HandleSetLayoutActiveEvent(std::string_view layoutName, bool activeState) override;

    void HandleTransitionToPreviousLayoutEvent() override { TransitionToPreviousLayout(); }

    // The swap exchanges the two records, so calling this again returns: from Shop back to Main,
    // then from Main to Shop.
    void TransitionToPreviousLayout() override { SwapLayoutStates(mActiveLayout, mPreviousLayout); }

    void SwapLayoutStates(Ref<BaseLayout> previousLayout, Ref<BaseLayout> newLayout) override;
};

namespace MenuModule
{
std::unique_ptr<MenuLayoutController> CreateLayoutController();
}
