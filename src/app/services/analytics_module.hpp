#pragma once

class LevelsData;

// The game's analytics events. Levels are reported by the number that the player sees.
class AnalyticsModule
{
public:
    static void LogLevelStarted(const LevelsData& levelsData);
    static void LogLevelCompleted(const LevelsData& levelsData);
    static void OnLevelFailed(const LevelsData& levelsData);
    static void TrackAppRate(int mark);
};
