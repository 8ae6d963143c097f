/*
 * Shows a bar that fills in a fixed three seconds, whatever the real loading does, and covers the
 * switch to the meta scene.
 */
#include "menus/loader_simulation.hpp"

#include "core/game_state_events.hpp"
#include "core/waiter_module.hpp"
#include "engine/ui/tweens.hpp"

void LoaderSimulation::OnWake()
{
    Instance = this;
    SetActive(false);
}

void LoaderSimulation::SetActive(bool value)
{
    // A slide left from an earlier showing would otherwise fight the restart from zero.
    _sliderTween.Kill();
    _content->SetActive(value);
    if (!value)
        return;
    _slider->SetValue(0.0f);
    _sliderTween = tween::Slide(*_slider, 1.0f, 3.0f);
}

void ShowLoadingScreen()
{
    if (LoaderSimulation::Instance)
        LoaderSimulation::Instance->SetActive(true);
}

void GoHome(const Component& screen)
{
    ShowLoadingScreen();
    WaiterModule::StopCoroutines();
    tween::After(screen, 0.1f, GameStateEvents::SendEnterMetaGameStateEvent); // time for the loading screen to be drawn
}
