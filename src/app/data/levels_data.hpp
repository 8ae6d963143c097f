#pragma once

#include "app/data/level_info.hpp"

#include <vector>

// The endless loop of levels, and the player's place in it. Every change is saved at once.
class LevelsData
{
public:
    void LoadData();
    void SaveInitialData();

    // The index into the list, which wraps. Setting a higher one advances the user level by one, however far the jump.
    int CurrentLevel();
    void SetCurrentLevel(int index);

    // The count of levels advanced, which never wraps. The player is shown this plus 1.
    int UserLevel() const { return _userLevel; }

    void SetUserLevel(int count);

    // The list's own record, or null outside the list.
    LevelInfo* GetLevel(int levelIndex);

    LevelInfo& CurrentRecord() { return levels[CurrentLevel()]; }

    int GetLevelsCount() const { return static_cast<int>(levels.size()); }

    // These two move the index, and return it.
    int GetNextLevelIndex();
    int GetPreviousLevelIndex();

    std::vector<LevelInfo> levels; // chosen once per run; never empty

private:
    int _currentLevel = 0;
    int _userLevel = 0;
};
