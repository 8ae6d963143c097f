// The key-value store. A key that is missing, or holds another type, reads as 0 or as the empty string.
#pragma once

#include <string>
#include <string_view>

namespace prefs
{
inline constexpr const char* kFileName = "prefs.json";

bool Has(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();

// An unreadable file is set aside and reported.
void Load();

// Writes what has changed; the frame loop does so after every frame. A failure is reported once, and the values stay.
void Save();
} // namespace prefs
