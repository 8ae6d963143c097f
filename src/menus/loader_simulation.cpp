#include "menus/loader_simulation.hpp"

#include "engine/ui/tweens.hpp"

void LoaderSimulation::OnWake()
{
    Instance = this;
    SetActive(false);
}

void LoaderSimulation::SetActive(bool value)
{
    _sliderTween.Kill();
    _content->SetActive(value);
    if (!value)
        return;
    _slider->SetValue(0.0f);
    _sliderTween = tween::Slide(*_slider, 1.0f, 3.0f);
}
