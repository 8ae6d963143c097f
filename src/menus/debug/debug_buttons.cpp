/*
 * Binds debug buttons to background steps and scene loads. A background button hands its click to
 * Step, which its subclasses send on to the switcher as a colour or a texture step.
 */
#include "menus/debug/debug_buttons.hpp"

#include "engine/scene/scenes.hpp"
#include "level/color_scheme_switcher.hpp"

void DebugBackgroundColorSwitcher::SwitchColor(bool isPrev) const
{
    ColorSchemeSwitcher::IsOverrided = true;
    ColorSchemeSwitcher::Instance->SwitchBackColor(isPrev);
}

void DebugBackgroundColorSwitcher::SwitchTexture(bool isPrev) const
{
    ColorSchemeSwitcher::IsOverrided = true;
    ColorSchemeSwitcher::Instance->SwitchBackTexture(isPrev);
}

void DebugBackgroundButton::OnEnable()
{
    _button->onClick.Add(*this, [this] { Step(); });
}

void DebugBackgroundButton::OnDisable()
{
    // Takes off just this component's listener, so others on the button stay.
    _button->onClick.Remove(*this);
}

void LoadSceneButton::OnWake()
{
    _buttonText->text = _sceneName.empty() ? "Scene name not filled" : _sceneName;
    _button->onClick.Add(*this, [this] { scenes::Load(_sceneName); });
}
