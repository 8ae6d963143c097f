// Whole arrays as JSON text: an object whose one field, "Items", holds them.
#pragma once

#include <nlohmann/json.hpp>

namespace JsonHelper
{
template <class T>
std::vector<T> FromJson(const std::string& json)
{
    return nlohmann::ordered_json::parse(json).value("Items", std::vector<T>());
}

template <class T>
std::string ToJson(const std::vector<T>& items, bool prettyPrint = false)
{
    return nlohmann::ordered_json{{"Items", items}}.dump(prettyPrint ? 4 : -1);
}
} // namespace JsonHelper
