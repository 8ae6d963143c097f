/*
 * Connects the settings popup's two switches to the sound and vibration settings, and its close
 * button to the layout events. The connections last from LayoutInit to ControllerDestroy, while
 * the open flag follows each transition.
 */
#include "menus/settings/settings_layout.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/audio/sounds.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layouts/layout_events.hpp"

void SettingsLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    _closeButton->onClick.Clear();
    _soundsSwitcher.Destroy();
    _vibroSwitcher.Destroy();
    IsOpen = false;
}

void SettingsLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    _closeButton->onClick.Add(*this, [this] { OnClickCloseButton(); });
    // Init runs the action for the value it is given, so passing the present setting sets the same
    // state once more and changes nothing.
    _soundsSwitcher.Init([] { Sounds::SetOn(true); }, [] { Sounds::SetOn(false); }, Sounds::IsOn());
    _vibroSwitcher.Init([] { Vibro::SetOn(true); }, [] { Vibro::SetOn(false); }, Vibro::IsOn());
}

void SettingsLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    IsOpen = true;
}

void SettingsLayout::OnTransitionOut(Response request)
{
    BaseLayout::OnTransitionOut(std::move(request));
    IsOpen = false;
}

void SettingsLayout::OnClickCloseButton()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SETTINGS_LAYOUT, false);
    AudioManager::PlaySound(SoundName::MetaClick);
}
