/*
 * Saves the first-run value with a flag that spares an existing key, so the read that follows
 * finds a value either way.
 */
#include "app/data/stored_values.hpp"

#include "core/save_module.hpp"

int LoadStoredInt(const char* key, int firstRunValue)
{
    SaveModule::SaveInt(key, firstRunValue, false);
    return SaveModule::GetInt(key);
}

std::string LoadStoredText(const char* key, const std::string& firstRunValue)
{
    SaveModule::SaveString(key, firstRunValue, false);
    return SaveModule::GetString(key);
}
