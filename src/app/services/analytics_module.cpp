/*
 * Forwards level and rating events to Corvanel. UserLevel() is raised by one, so 0 is reported as
 * level 1; a mark of 5 goes out as "app_reviews_5".
 */
#include "app/services/analytics_module.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/levels_data.hpp"

void AnalyticsModule::LogLevelStarted(const LevelsData& levelsData)
{
    Corvanel::LevelStart(levelsData.UserLevel() + 1);
}

void AnalyticsModule::LogLevelCompleted(const LevelsData& levelsData)
{
    Corvanel::LevelComplete(levelsData.UserLevel() + 1, "");
}

void AnalyticsModule::OnLevelFailed(const LevelsData& levelsData)
{
    Corvanel::LevelFail(levelsData.UserLevel() + 1, "");
}

void AnalyticsModule::TrackAppRate(int mark)
{
    Corvanel::SendEvent("app_reviews_" + std::to_string(mark), "");
}
