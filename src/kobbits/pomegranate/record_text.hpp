#pragma once

#include "app/data/level_info.hpp"

#include <fmt/core.h>

// For the log: the fields of a level record that the pomegranate reads, as JSON.
inline std::string ToJson(const LevelInfo& level)
{
    const GrainGroups groups = level.matchGroupMechanic.value_or(GrainGroups{});
    return fmt::format(R"({{"Kobbit":{},"IsLeafs":{},"matchGroupMechanic":{{"groupCount":{},"baseAmount":{}}},)"
                       R"("removeBadMechanic":{{"amount":{}}},"drawMechanic":{{"drawPercent":{}}}}})",
                       static_cast<int>(level.Kobbit), level.IsLeafs, groups.groupCount, groups.baseAmount,
                       level.removeBadMechanic.value_or(RemoveBadMechanic{}).amount,
                       level.drawMechanic.value_or(DrawMechanic{}).drawPercent);
}
