#pragma once

#include "app/data/meta_types.hpp"

#include <cstdint>
#include <vector>

struct RemoteGameConfig;

// The endless row of prize boxes, counted from 0. Each spans some levels, counted from 1, and holds one kind of prize;
// sizes and kinds cycle independently.
class PrizeBoxes
{
public:
    using Index = std::int64_t;

    explicit PrizeBoxes(const RemoteGameConfig& config);

    Index Holding(int levelNumber) const;                    // box 0 for a number below 1
    Index NextOfKind(MetaObjectType kind, Index from) const; // `from` itself counts

    int Size(Index box) const { return _sizes[box % _sizes.size()]; }

    int LastSize() const { return _sizes.back(); }

    MetaObjectType Kind(Index box) const { return static_cast<MetaObjectType>(_kinds[box % _kinds.size()]); }

    int LevelsBefore(Index box) const;

    int LastLevel(Index box) const { return LevelsBefore(box + 1); }

private:
    std::vector<int> _sizes;
    std::vector<int> _kinds;
    int _levelsPerCycle;
};
