/*
 * Passes reads and writes on to prefs, adding a rule to each. With the flag off, writing 0 over a
 * stored 7 leaves the 7; with it on, the 0 is stored.
 */
#include "core/save_module.hpp"

#include "core/logger.hpp"
#include "engine/platform/prefs.hpp"

namespace SaveModule
{
void SaveString(std::string_view key, std::string_view value, bool saveIfDesined)
{
    if (saveIfDesined || !prefs::Has(key))
        prefs::SetString(key, value);
}

void SaveInt(std::string_view key, int value, bool saveIfDesined)
{
    if (saveIfDesined || !prefs::Has(key))
        prefs::SetInt(key, value);
}

void SaveFloat(std::string_view key, int value, bool saveIfDesined)
{
    if (saveIfDesined || !prefs::Has(key))
        prefs::SetFloat(key, static_cast<float>(value));
}

// The getters have no default: they assert that the key exists, so first-run values must be
// written before anything is read.
std::string GetString(std::string_view key)
{
    ChannelLogger::Assert(prefs::Has(key));
    return prefs::GetString(key);
}

int GetInt(std::string_view key)
{
    ChannelLogger::Assert(prefs::Has(key));
    return prefs::GetInt(key);
}

float GetFloat(std::string_view key)
{
    ChannelLogger::Assert(prefs::Has(key));
    return prefs::GetFloat(key);
}

} // namespace SaveModule
