#pragma once

#include "engine/ui/controls.hpp"

// Steps the level's background by hand. From the first step on, levels leave the background alone.
class DebugBackgroundColorSwitcher : public Component
{
public:
    void SwitchColor(bool isPrev) const;
    void SwitchTexture(bool isPrev) const;
};

// One of the switcher's buttons, which is bound while it is enabled.
class DebugBackgroundButton : public Component
{
public:
    Ref<Button> _button;
    bool _isPrev = false;
    Ref<DebugBackgroundColorSwitcher> _colorSwitcher;

private:
    virtual void Step() const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

class DebugBackgroundButtonSwitcher : public DebugBackgroundButton
{
    void Step() const override { _colorSwitcher->SwitchColor(_isPrev); }
};

class DebugBackgroundTextureSwitcher : public DebugBackgroundButton
{
    void Step() const override { _colorSwitcher->SwitchTexture(_isPrev); }
};

// Loads a scene by its name. No scene holds one: it goes past the game states, so their modules are not torn down.
class LoadSceneButton : public Component
{
public:
    Ref<Text> _buttonText;
    Ref<Button> _button;
    std::string _sceneName;

private:
    void OnWake() override;
};
