#pragma once

#include <string_view>
#include <vector>

namespace TambleTools
{
// "2, 1,0" gives 2, 1 and 0. Throws std::invalid_argument for a piece that is no integer, an empty one included, and
// std::out_of_range for one beyond 32 bits.
std::vector<int> ConvertToIntArray(std::string_view text);

// An entry of the endless sequence that is `first` once and then `queue` over and over.
int FirstThenQueue(const std::vector<int>& first, const std::vector<int>& queue, int index);
} // namespace TambleTools
