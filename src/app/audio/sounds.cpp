#include "app/audio/sounds.hpp"

#include "app/stored_switch.hpp"
#include "engine/event.hpp"

namespace
{
StoredSwitch setting{Sounds::storedSoundKey, true};
Event<bool> changed;
} // namespace

bool Sounds::IsOn()
{
    return setting.IsOn();
}

void Sounds::SetOn(bool on)
{
    setting.Set(on);
    changed.Raise(on);
}

void Sounds::Follow(const Referable& owner, std::function<void(bool)> listener)
{
    listener(IsOn());
    changed.Add(owner, std::move(listener));
}
