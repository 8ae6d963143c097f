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

// Does nothing in a scene that has none.
void ShowLoadingScreen();

// What a home button does: leaves the level as it is, and goes to the meta scene behind the loading screen.
void GoHome(const Component& screen);

// The title, some fruit and a bar, filling the parent. Returns the bar.
Slider& BuildLoadingScreen(SceneObject& parent);

// On a canvas of its own, over the scene's others.
LoaderSimulation& BuildLoaderSimulation();
