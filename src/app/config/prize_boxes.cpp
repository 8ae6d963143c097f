#include "app/config/prize_boxes.hpp"

#include "app/config/remote_game_config.hpp"
#include "app/config/tamble_tools.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

PrizeBoxes::PrizeBoxes(const RemoteGameConfig& config)
    : _sizes(TambleTools::ConvertToIntArray(config.boxQueue)),
      _kinds(TambleTools::ConvertToIntArray(config.metaPrizesQueue)),
      _levelsPerCycle(std::reduce(_sizes.begin(), _sizes.end()))
{}

PrizeBoxes::Index PrizeBoxes::Holding(int levelNumber) const
{
    if (levelNumber < 1)
        return 0;
    Index box = (levelNumber - 1) / _levelsPerCycle * std::ssize(_sizes);
    for (int levelsBehind = (levelNumber - 1) % _levelsPerCycle; levelsBehind >= Size(box); ++box)
        levelsBehind -= Size(box);
    return box;
}

PrizeBoxes::Index PrizeBoxes::NextOfKind(MetaObjectType kind, Index from) const
{
    for (Index box = from; box < from + std::ssize(_kinds); ++box)
        if (Kind(box) == kind)
            return box;
    throw std::invalid_argument("No box holds that kind of prize");
}

int PrizeBoxes::LevelsBefore(Index box) const
{
    const Index inWholeCycles = box / std::ssize(_sizes) * _levelsPerCycle;
    const Index levels = std::reduce(_sizes.begin(), _sizes.begin() + box % std::ssize(_sizes), inWholeCycles);
    return static_cast<int>(std::min<Index>(levels, std::numeric_limits<int>::max()));
}
