#pragma once

#include "app/data/level_info.hpp"

#include <vector>

class LevelsDataBuilder
{
public:
    // The configuration's levels, cleaned; the built-in ones if it has none that can be played. Never empty.
    static std::vector<LevelInfo> BuildLevelsData();

    static const std::vector<LevelInfo>& GetLocalLevels();

    const std::vector<LevelInfo>& Levels() const { return GetLocalLevels(); }
};
