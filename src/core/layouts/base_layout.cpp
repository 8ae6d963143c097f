/*
 * Shows and hides interface screens by fading a CanvasGroup, and fits a panel to the safe area
 * through its anchors. LayoutInit must run before any transition, because it finds the group that
 * the fades work on. SetActiveStateSync is the way in: it switches the object on before a fade in,
 * and off only after a fade out is complete.
 */
#include "core/layouts/base_layout.hpp"

#include "core/layouts/layouts.hpp"
#include "core/logger.hpp"
#include "core/util/extensions.hpp"
#include "engine/screen.hpp"
#include "engine/ui/tweens.hpp"

void SafeAreaController::ControllerInit()
{
    panel = Object().Get<Rect>();
    // Forgetting the last area makes the refresh below apply the anchors even if this ran before.
    lastSafeArea = {};
    RefreshSafeArea();
    BaseMonoController::ControllerInit();
}

Vec4 SafeAreaController::GetSafeArea()
{
    return {Vec2{}, screen::Size()};
}

void SafeAreaController::RefreshSafeArea()
{
    const Vec4 area = debug ? Vec4{0.0f, 0.0f, screen::Width(), 0.95f * screen::Height()} : GetSafeArea();
    if (area != lastSafeArea)
        ApplySafeArea(area);
}

void SafeAreaController::ApplySafeArea(Vec4 area)
{
    lastSafeArea = area;
    // Anchors are fractions of the screen. The debug area, 0.95 of the height, gives corners (0,
    // 0) and (1, 0.95).
    panel->SetAnchors(Vec2(area) / screen::Size(), (Vec2(area) + Vec2{area.z, area.w}) / screen::Size());
}

void SafeAreaController::OnUpdate()
{
    // Outside debug the area is applied at init and then only when someone calls RefreshSafeArea.
    if (debug)
        RefreshSafeArea();
}

void BaseLayout::LayoutInit()
{
    // Taken from the object, so that the first request is compared with what the scene really
    // shows.
    layoutIsActive = Object().IsActiveSelf();
    layoutGroup = Extensions::GetOrAddComponent<CanvasGroup>(Object());
    if (addSafeArea)
    {
        safeAreaController = Object().Add<SafeAreaController>();
        safeAreaController->ControllerInit();
    }
    ChannelLogger::Log(LoggerChannels::CHANNEL_INITIALIZATION, "Layout init: " + TypeName(typeid(*this)));
}

void BaseLayout::OnTransitionIn()
{
    layoutIsActive = true;
    // A show starts from fully transparent, even when it interrupts a fade out.
    layoutGroup->alpha = 0.0f;
    _fade.Kill();
    _fade = tween::Fade(*layoutGroup, 1.0f, Layouts::TRANSITION_BETWEEN_LAYOUTS);
}

void BaseLayout::OnTransitionOut(Response request)
{
    // Cleared at the start of the fade, so a request to show the layout again is accepted while it
    // is still fading.
    layoutIsActive = false;
    _fade.Kill();
    _fade = tween::Fade(*layoutGroup, 0.0f, Layouts::TRANSITION_BETWEEN_LAYOUTS);
    if (request)
        _fade.OnComplete([request] { request(true); });
}

void BaseLayout::SetActiveStateSync(Response response, bool bNewActiveState)
{
    if (bNewActiveState == layoutIsActive)
        return;
    if (bNewActiveState)
    {
        layoutIsActive = true;
        Object().SetActive(true);
        return OnTransitionIn();
    }
    // The object must stay active until the fade ends, or the layout would vanish at once.
    OnTransitionOut([this, response](bool) {
        layoutIsActive = false;
        Object().SetActive(false);
        if (response)
            response(true);
    });
}
