/*
 * Switches between two states: it stores the value, runs that state's action and slides the knob
 * while the group fades. Init, clicks and direct calls all end up in SetActive.
 */
#include "menus/settings/settings_switcher.hpp"

#include "engine/ui/tweens.hpp"

void SettingsSwitcher::Init(Action onEnable, Action onDisable, bool value)
{
    // Without this, a second Init would leave two listeners, and one click would switch twice.
    _button->onClick.Clear();
    _button->onClick.Add(*this, [this] { Switch(); });
    OnEnable = std::move(onEnable);
    OnDisable = std::move(onDisable);
    SetActiveFast(value);
}

void SettingsSwitcher::Destroy()
{
    _button->onClick.Clear();
    OnEnable = OnDisable = nullptr;
}

void SettingsSwitcher::SetActive(bool value, float duration)
{
    _value = value;
    // The old slide is stopped so that it can't pull against the new one, which starts from
    // wherever the knob stands.
    _switcherSequence.Kill();
    if (const Action& action = value ? OnEnable : OnDisable)
        action();

    Rect& knob = *_switcher;
    const auto slide = [&knob](Vec2 anchor) { knob.SetAnchors(anchor, anchor); };
    _switcherSequence = Sequence(*this);
    _switcherSequence.Append(tween::Value(knob, knob.AnchorMin(), {value ? 1.0f : 0.0f, 0.5f}, duration, slide))
        .Join(tween::Fade(*_canvasGroup, value ? 1.0f : 0.5f, duration));
}
