/*
 * Asks the stored switch at each pulse, so switching it off also silences a train that is already
 * running.
 */
#include "app/haptics/vibro.hpp"

#include "app/stored_switch.hpp"

namespace
{
StoredSwitch setting{Vibro::storedVibroKey, false};
} // namespace

bool Vibro::IsOn()
{
    return setting.IsOn();
}

void Vibro::SetOn(bool on)
{
    setting.Set(on);
}

void Vibro::Pulse(HapticType type)
{
    if (IsOn())
        platform::Vibrate(type);
}
