/*
 * Collects the indices of the levels to be marked as bringing a new kobbit, from a configured list
 * early in the game and from the level data later on. ControllerInit must run first: it sets the
 * data pointer and empties the list that BuildNewKobbitsData fills and IsNewKobbit searches.
 */
#include "menus/progress/new_kobbits_controller.hpp"

#include "app/config/tamble_tools.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"

#include <algorithm>

void NewKobbitsController::ControllerInit()
{
    levelsData = &Modules::DataModule->levelsData;
    newKobbitsIndices.clear();
    BaseController::ControllerInit();
}

void NewKobbitsController::BuildNewKobbitsData(int currentProgress, int totalProgress)
{
    const int current = levelsData->CurrentLevel();
    const std::vector<int> firstLevels =
        TambleTools::ConvertToIntArray(Corvanel::remoteConfig.showNewKobbitsFirstLevels);
    if (current <= firstLevels.back())
    {
        // The configured numbers count from 1 and the indices from 0, so 3 is stored as 2; zero
        // and negative numbers are skipped.
        for (const int number : firstLevels)
            if (number > 0)
                newKobbitsIndices.push_back(number - 1);
        return;
    }
    if (levelsData->UserLevel() >= levelsData->GetLevelsCount())
        return;

    const std::vector<LevelInfo>& levels = levelsData->levels;
    // The box's last step is left out: with progress 2 of 5, steps 3 and 4 are checked, one and
    // two levels ahead.
    for (int step = currentProgress + 1; step < totalProgress; ++step)
    {
        const int index = current + step - currentProgress;
        const LevelInfo* level = levelsData->GetLevel(index);
        // A level counts as new only if the first level with its kobbit is that level itself.
        if (level && std::ranges::find(levels, level->Kobbit, &LevelInfo::Kobbit) == levels.begin() + index)
            newKobbitsIndices.push_back(index);
    }
}

bool NewKobbitsController::IsNewKobbit(int levelIndex) const
{
    return std::ranges::count(newKobbitsIndices, levelIndex) > 0;
}
