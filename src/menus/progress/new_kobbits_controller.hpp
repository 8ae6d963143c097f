#pragma once

#include "core/module.hpp"

class LevelsData;

// Finds the coming levels of a box that bring a kobbit for the first time.
class NewKobbitsController : public BaseController
{
public:
    void ControllerInit() override;
    void BuildNewKobbitsData(int currentProgress, int totalProgress);
    bool IsNewKobbit(int levelIndex) const;

private:
    LevelsData* levelsData = nullptr; // the data module's, for the whole run
    std::vector<int> newKobbitsIndices;
};
