// The level that the runner is playing.
#pragma once

#include "app/data/data_module.hpp"
#include "core/modules.hpp"

#include <fmt/core.h>

namespace current_run
{
inline LevelsData& Levels()
{
    return Modules::DataModule->levelsData;
}

inline LevelInfo& Level()
{
    return *Levels().GetLevel(Levels().CurrentLevel());
}

inline int Number()
{
    return Levels().UserLevel() + 1;
}

inline std::string Title()
{
    return fmt::format("LEVEL {0}", Number());
}

// Simple unless the level asks for the bomb.
inline SliceFinishType FinishType()
{
    const auto& mechanic = Level().sawSliceMechanic;
    return mechanic && mechanic->sliceFinishType == FINISH_BOMB ? FINISH_BOMB : FINISH_SIMPLE;
}
} // namespace current_run
