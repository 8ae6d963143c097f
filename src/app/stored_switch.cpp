/*
 * Answers from memory after the first read; a missing key gets the first-run value, written back
 * at once.
 */
#include "app/stored_switch.hpp"

#include "engine/platform/prefs.hpp"

bool StoredSwitch::IsOn()
{
    if (!_isOn && prefs::Has(_key))
        _isOn = prefs::GetInt(_key) != 0;
    if (!_isOn)
        Set(_firstRunValue);
    return *_isOn;
}

void StoredSwitch::Set(bool on)
{
    _isOn = on;
    prefs::SetInt(_key, on ? 1 : 0);
    prefs::Save();
}
