// Where the bad grains of one side stand. A side is a strip of three columns, and these cells are local to it.
#pragma once

#include "kobbits/corn/corn_grane_object.hpp"

namespace corn
{
inline constexpr int kSideColumns = 3;

struct BadCell
{
    CornCell cell;
    int badType;
};

// Different cells at random, or all of them if there are too few. The type is given the number of the pick.
std::vector<BadCell> ScatterCells(int rows, int count, const std::function<int(int pick)>& badType);

// Connected groups that grow in turn from seeds in the middle column, until they have their size or no room.
std::vector<BadCell> GrowGroups(int rows, int groupCount, int groupSize);
} // namespace corn
