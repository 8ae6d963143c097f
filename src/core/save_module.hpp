#pragma once

#include <string>
#include <string_view>

namespace SaveKeys
{
inline constexpr const char* CURRENT_LEVEL = "CurrentLevel";
inline constexpr const char* USER_LEVEL = "UserLevel";
inline constexpr const char* CHARS_DATABASE_VERSION = "CharsDatabaseVersion";
inline constexpr const char* LAST_GENERATED_CHAR = "LastGeneratedChar";
inline constexpr const char* OPENED_CHARACTERS = "OpenedCharacters";
inline constexpr const char* LOSED_CHARACTERS = "LosedCharacters";
inline constexpr const char* LAST_GENERATED_TRUCK = "LastGeneratedTruck";
inline constexpr const char* OPENED_TRUCKS = "OpenedTrucks";
inline constexpr const char* LOSED_TRUCKS = "LosedTrucks";
inline constexpr const char* LAST_GENERATED_RAIL = "LastGeneratedRail";
inline constexpr const char* OPENED_RAILS = "OpenedRails";
inline constexpr const char* LOSED_RAILS = "LosedRails";
inline constexpr const char* LAST_META_PRIZE_INDEX = "LastMetaPrizeIndex";
inline constexpr const char* UNLOCKED_SLICE_KOBBITS = "UnlockedSliceKobbits";
inline constexpr const char* REVIEW_REQUEST_SHOWN = "ReviewRequestShown";
} // namespace SaveKeys

// The key-value store as the data records use it. A write overwrites when `saveIfDesined` is set, and otherwise only
// fills a key that is missing, which makes first-run values safe to write at every start.
namespace SaveModule
{
void SaveString(std::string_view key, std::string_view value, bool saveIfDesined);
void SaveInt(std::string_view key, int value, bool saveIfDesined);
void SaveFloat(std::string_view key, int value, bool saveIfDesined);

std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
} // namespace SaveModule
