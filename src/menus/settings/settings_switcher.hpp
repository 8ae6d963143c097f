#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

// An on/off switch whose knob slides. Setting it runs the action of the new state, even if that is no change.
class SettingsSwitcher : public Referable
{
public:
    using Action = std::function<void()>;

    void Init(Action onEnable, Action onDisable, bool value);
    void Destroy();

    void Switch() { SetActive(!_value); }

    void SetActiveFast(bool value) { SetActive(value, 0.0f); }

    void SetActive(bool value, float duration = 0.15f);

    Ref<Button> _button;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Rect> _switcher; // the knob, anchored at x 0 for off and 1 for on

private:
    Sequence _switcherSequence;
    Action OnEnable;
    Action OnDisable;
    bool _value = false;
};
