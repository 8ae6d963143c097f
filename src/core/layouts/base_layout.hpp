#pragma once

#include "core/module.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphics.hpp"

// Fits its object's rectangle into the part of the screen that nothing covers.
class SafeAreaController : public BaseMonoController
{
public:
    void ControllerInit() override;

    // As x, y, width and height in pixels. A window has no notch, so it is the whole screen.
    static Vec4 GetSafeArea();
    void RefreshSafeArea();
    void ApplySafeArea(Vec4 area);

    bool debug = false; // pretends that a notch covers the top

private:
    void OnUpdate() override;

    Ref<Rect> panel;
    Vec4 lastSafeArea;
};

// One screen of the interface, shown and hidden with a fade. A new transition replaces the running one.
class BaseLayout : public BaseMonoController
{
public:
    using Response = std::function<void(bool)>;

    virtual void LayoutInit();
    virtual void OnTransitionIn();
    virtual void OnTransitionOut(Response request); // fades only; the object stays active

    // The response is for a hide, once it is complete. Asking for the present state does nothing.
    void SetActiveStateSync(Response response, bool bNewActiveState);

    bool GetActiveState() const { return layoutIsActive; }

    bool addSafeArea = false;

protected:
    bool layoutIsActive = false;
    Ref<CanvasGroup> layoutGroup;
    Ref<SafeAreaController> safeAreaController;

private:
    Tween _fade;
};
