#include "app/config/tamble_tools.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace
{
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

int ParseInt(std::string_view piece)
{
    piece.remove_prefix(std::min(piece.find_first_not_of(kWhiteSpace), piece.size()));
    piece = piece.substr(0, piece.find_last_not_of(kWhiteSpace) + 1);
    if (piece.starts_with('+') && !piece.starts_with("+-"))
        piece.remove_prefix(1);

    int number = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, number);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("an entry of the list is too large");
    if (error != std::errc() || stop != end)
        throw std::invalid_argument("an entry of the list is not an integer");
    return number;
}
} // namespace

std::vector<int> TambleTools::ConvertToIntArray(std::string_view text)
{
    std::vector<int> numbers;
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t end = std::min(text.find(',', start), text.size());
        numbers.push_back(ParseInt(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

int TambleTools::FirstThenQueue(const std::vector<int>& first, const std::vector<int>& queue, int index)
{
    return index < std::ssize(first) ? first.at(index) : queue[(index - first.size()) % queue.size()];
}
