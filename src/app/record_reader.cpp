/*
 * Does the JSON side of RecordReader. WithRoot parses the text and passes a reader of the root to
 * its action; Find then steps into a key and Elements into a list, and the Read overloads copy a
 * value out once its type has been checked. All these readers point into the one parsed tree. A
 * bad value costs an error line, but a bad root throws.
 */
#include "app/record_reader.hpp"

#include "engine/console.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace
{
// No tuning value comes near this, and products of larger ones overflow.
constexpr double kMaxFloat = 1000.0;

// Not the ordered kind: that one copies its values as an object grows, which recurses as deep as they nest.
using Json = nlohmann::json;

const Json& AsJson(const void* node)
{
    return *static_cast<const Json*>(node);
}

bool IsInt(const Json& value)
{
    if (!value.is_number())
        return false;
    // Judged by value, so 3.0 passes and 3.5 does not. A double holds every 32-bit integer
    // exactly, so the range check is exact too.
    const double number = value.get<double>();
    return number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}
} // namespace

void RecordReader::WithRoot(std::string_view text, const std::function<void(const RecordReader&)>& action)
{
    // With exceptions off, broken text yields a discarded value, which is no object and so fails
    // the check below. The tree dies with this call, so no reader may outlive the action.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
        throw std::runtime_error("the text is not a JSON object");
    action(RecordReader(&root, ""));
}

void RecordReader::Count(const char* key, int& field, int limit) const
{
    (*this)(key, field);
    // Runs even if the key was missing, so the field's earlier value is capped as well.
    field = CappedCount(key, field, limit);
}

std::optional<RecordReader> RecordReader::Find(const char* key) const
{
    const Json& object = AsJson(_node);
    const auto found = object.find(key);
    // Null counts as missing, which is why it draws no error line.
    if (found == object.end() || found->is_null())
        return std::nullopt;
    return RecordReader(&*found, key);
}

std::optional<std::vector<RecordReader>> RecordReader::Elements() const
{
    const Json& list = AsJson(_node);
    if (!Expect(list.is_array(), "a list"))
        return std::nullopt;
    if (list.size() > _listLimit)
        console::Error(fmt::format("\"{}\" is capped at {} entries", _key, _listLimit));

    std::vector<RecordReader> elements;
    // Elements keep the list's key, so their error lines name the list. They start with the
    // default limit, not with one raised for this list.
    for (std::size_t i = 0; i < std::min(list.size(), _listLimit); ++i)
        elements.push_back(RecordReader(&list[i], _key));
    return elements;
}

bool RecordReader::ExpectObject() const
{
    return Expect(AsJson(_node).is_object(), "an object");
}

bool RecordReader::Expect(bool isMet, const char* expectation) const
{
    if (!isMet)
        console::Error(fmt::format("A value of \"{}\" is ignored: it is not {}", _key, expectation));
    return isMet;
}

bool RecordReader::Read(bool& field) const
{
    const Json& value = AsJson(_node);
    if (!Expect(value.is_boolean(), "true or false"))
        return false;
    field = value.get<bool>();
    return true;
}

bool RecordReader::Read(int& field) const
{
    const Json& value = AsJson(_node);
    if (!Expect(IsInt(value), "a 32-bit integer"))
        return false;
    field = value.get<int>();
    return true;
}

bool RecordReader::Read(float& field) const
{
    const Json& value = AsJson(_node);
    // The size is checked as a double, before the narrowing to float. Whole numbers pass too.
    if (!Expect(value.is_number() && std::abs(value.get<double>()) <= kMaxFloat, "a number of sensible size"))
        return false;
    field = value.get<float>();
    return true;
}

bool RecordReader::Read(std::string& field) const
{
    const Json& value = AsJson(_node);
    if (!Expect(value.is_string(), "a text"))
        return false;
    field = value.get<std::string>();
    return true;
}

int CappedCount(std::string_view name, int count, int limit)
{
    // The limit must not be negative, or the clamp is undefined. With a limit of 8, 20 becomes 8
    // and -3 becomes 0.
    const int capped = std::clamp(count, 0, limit);
    if (capped != count)
        console::Error(fmt::format("\"{}\" is capped: {} becomes {}", name, count, capped));
    return capped;
}
