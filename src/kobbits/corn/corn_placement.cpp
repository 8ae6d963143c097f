/*
 * Chooses cells for one side's bad grains from a list of free cells, and takes each chosen cell
 * off that list, so no cell is used twice. ScatterCells() draws at random. GrowGroups() first
 * seeds all groups and then lets them grow in turn by one cell from what Frontier() finds.
 */
#include "kobbits/corn/corn_placement.hpp"

#include "engine/math/rng.hpp"

#include <algorithm>

namespace corn
{
namespace
{
using Cells = std::vector<CornCell>;

constexpr int kGroupTypes = 3;

Vec2 ToPoint(CornCell cell)
{
    return Vec2(cell.column, cell.row);
}

// The free cells that touch the group, the farthest from its middle first.
Cells Frontier(const Cells& group, Cells free)
{
    // Only cells side by side are at most 1 apart. A diagonal one, at 1.41, does not touch.
    std::erase_if(free, [&](CornCell cell) {
        return std::ranges::none_of(group, [&](CornCell own) { return Distance(ToPoint(own), ToPoint(cell)) <= 1.0f; });
    });
    Vec2 middle;
    for (const CornCell own : group)
        middle += ToPoint(own);
    // Each group has its seed by now, so its size is not zero.
    middle /= static_cast<float>(group.size());
    std::ranges::stable_sort(free, {}, [&](CornCell cell) { return Distance(ToPoint(cell), middle); });
    std::ranges::reverse(free);
    return free;
}
} // namespace

std::vector<BadCell> ScatterCells(int rows, int count, const std::function<int(int)>& badType)
{
    Cells free;
    for (int column = 0; column < kSideColumns; ++column)
        for (int row = 0; row < rows; ++row)
            free.push_back({column, row});

    std::vector<BadCell> placed;
    for (int pick = 0; pick < count && !free.empty(); ++pick)
    {
        placed.push_back({rng::Pick(free), badType(pick)});
        std::erase(free, placed.back().cell);
    }
    return placed;
}

std::vector<BadCell> GrowGroups(int rows, int groupCount, int groupSize)
{
    Cells free;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kSideColumns; ++column)
            free.push_back({column, row});

    std::vector<Cells> groups(groupCount);
    std::vector<BadCell> placed;
    const auto join = [&](int group, CornCell cell) {
        groups[group].push_back(cell);
        // Types repeat after three groups, so groups 0 and 3 share type 0.
        placed.push_back({cell, group % kGroupTypes});
        std::erase(free, cell);
    };

    for (int group = 0; group < groupCount; ++group)
    {
        // Each seed uses up one row of the middle column, so groupCount must not exceed rows, or
        // nothing is left to pick from.
        Cells middle = free;
        std::erase_if(middle, [](CornCell cell) { return cell.column != 1; });
        join(group, rng::Pick(middle));
    }
    // While a cell is free, some group touches one, so every pass places something.
    while (std::ssize(placed) < std::int64_t{groupCount} * groupSize && !free.empty())
        for (int group = 0; group < groupCount; ++group)
            if (const Cells frontier = Frontier(groups[group], free); !frontier.empty())
                join(group, frontier[frontier.size() > 1 ? rng::Int(0, 2) : 0]);
    return placed;
}
} // namespace corn
