#pragma once

#include <optional>

// An on/off setting in the key-value store. It is read once, so clearing the store does not flip it mid-run.
class StoredSwitch
{
public:
    constexpr StoredSwitch(const char* key, bool firstRunValue) : _key(key), _firstRunValue(firstRunValue) {}

    bool IsOn();
    void Set(bool on); // saved at once

private:
    const char* _key;
    bool _firstRunValue;
    std::optional<bool> _isOn;
};
