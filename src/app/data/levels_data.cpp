/*
 * Keeps the player's index into the level list and the count of levels advanced, and writes both
 * to the save as they change. LoadData must run first, since the index is checked against the
 * list. Moves forward and back go through SetCurrentLevel, which handles wrapping and the user
 * level together.
 */
#include "app/data/levels_data.hpp"

#include "app/data/levels_data_builder.hpp"
#include "app/data/stored_values.hpp"
#include "core/save_module.hpp"

namespace
{
constexpr int kMaxLevelNumber = 1'000'000; // leaves room for arithmetic on it

int LoadLevelNumber(const char* key)
{
    // A player with no saved number starts at 0.
    const int stored = LoadStoredInt(key, 0);
    const int number = CappedCount(key, stored, kMaxLevelNumber);
    // Writes a limited number back, so that the save and memory agree.
    if (number != stored)
        SaveModule::SaveInt(key, number, true);
    return number;
}
} // namespace

void LevelsData::LoadData()
{
    levels = LevelsDataBuilder::BuildLevelsData();
    SaveInitialData();
}

void LevelsData::SaveInitialData()
{
    // Despite the method's name, this loads the saved numbers; it writes only when a number had to
    // be limited.
    _currentLevel = LoadLevelNumber(SaveKeys::CURRENT_LEVEL);
    _userLevel = LoadLevelNumber(SaveKeys::USER_LEVEL);
}

int LevelsData::CurrentLevel()
{
    if (_currentLevel >= GetLevelsCount()) // the list has shrunk since the index was saved
        SetCurrentLevel(0);
    return _currentLevel;
}

void LevelsData::SetCurrentLevel(int index)
{
    // Compares before wrapping. In a list of 30, going from 29 to 30 still advances the user
    // level, and then the index becomes 0. Moving back leaves the user level alone.
    if (_currentLevel < index)
        SetUserLevel(_userLevel + 1);
    // An index outside the list becomes 0, so stepping back from the first level stays there.
    _currentLevel = GetLevel(index) ? index : 0;
    SaveModule::SaveInt(SaveKeys::CURRENT_LEVEL, _currentLevel, true);
}

void LevelsData::SetUserLevel(int count)
{
    _userLevel = count;
    SaveModule::SaveInt(SaveKeys::USER_LEVEL, count, true);
}

LevelInfo* LevelsData::GetLevel(int levelIndex)
{
    // The pointer refers into the vector, so rebuilding or resizing levels invalidates it.
    return levelIndex >= 0 && levelIndex < GetLevelsCount() ? &levels[levelIndex] : nullptr;
}

int LevelsData::GetNextLevelIndex()
{
    // CurrentLevel first corrects an index that is past the end, so the step starts from a valid
    // place.
    SetCurrentLevel(CurrentLevel() + 1);
    return CurrentLevel();
}

int LevelsData::GetPreviousLevelIndex()
{
    SetCurrentLevel(CurrentLevel() - 1);
    return CurrentLevel();
}
