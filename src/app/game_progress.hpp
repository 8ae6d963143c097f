#pragma once

#include "app/data/level_info.hpp"
#include "core/module.hpp"

class LevelsData;

namespace GameLevelLoader
{
// Enters the state that the level needs, or reloads it. The scene reads the level from the list, so move the list's
// index first.
void LoadGameLevel(const LevelInfo& levelInfo, bool initalLoad);
} // namespace GameLevelLoader

// Where the current level stands in its run of consecutive runner levels.
struct ProgressElement
{
    ::KobbitType KobbitType; // of the first level after the run; -1 when the list ends there
    int ProgressPoints;      // the length of the run
    int CurrentProgress;     // from 1
};

class GameProgressModule : public BaseModule
{
public:
    void ModuleInit() override;

    void LoadCurrentLevel();

    // The runner's way on: reports the level, advances, loads, and asks for an interstitial.
    void LoadNextLevel();
    ProgressElement GetSliceProgress() const;

private:
    LevelsData* levelsData = nullptr; // the data module's, for the whole run
};
