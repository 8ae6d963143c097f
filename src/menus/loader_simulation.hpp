#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

// The loading screen that covers a scene while the meta scene is on its way. It dies with its scene.
class LoaderSimulation : public Component
{
public:
    static inline Ref<LoaderSimulation> Instance;

    void SetActive(bool value);

    Ref<SceneObject> _content;
    Ref<Slider> _slider;

private:
    void OnWake() override;

    Tween _sliderTween;
};

// The title, some fruit and a bar, filling the parent. Returns the bar.
Slider& BuildLoadingScreen(SceneObject& parent);

// On a canvas of its own, over the scene's others.
LoaderSimulation& BuildLoaderSimulation();
