/*
 * Holds the store as one flat JSON object in memory; reads and writes touch that object, and the
 * disk is used in Load and Save. Setters raise hasChanged when a value differs, and Save clears
 * it. If a bad file cannot be moved away, mayWrite stops Save from overwriting it.
 */
#include "engine/platform/prefs.hpp"

#include "engine/console.hpp"
#include "engine/platform/files.hpp"

#include <nlohmann/json.hpp>

#include <limits>

namespace prefs
{
namespace
{
using Json = nlohmann::ordered_json;

Json values = Json::object();
bool hasChanged = false;
bool hasReportedFailure = false;
bool mayWrite = true;

const Json& Find(std::string_view key)
{
    // A shared null stands for a missing key. The returned reference holds until the store next
    // changes.
    static const Json missing;
    const auto found = values.find(std::string(key));
    return found == values.end() ? missing : *found;
}

void Set(std::string_view key, Json value)
{
    // An equal value leaves hasChanged alone, which spares a write of the file.
    if (Find(key) == value)
        return;
    values[std::string(key)] = std::move(value);
    hasChanged = true;
}

Json Parse(const std::string& text)
{
    // The outer object is depth 0 and its members depth 1. {"a":{"b":1}} throws on reaching "b" at
    // depth 2.
    Json parsed = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        return depth <= 1 ? true : throw std::runtime_error("it is not flat");
    });
    return parsed.is_object() ? parsed : throw std::runtime_error("it is not an object");
}

void SetAside()
{
    const std::string path = files::Folder() / kFileName;
    std::error_code error;
    std::string keptAs = path + ".corrupt";
    // Earlier copies are kept: the names run .corrupt, .corrupt.2, .corrupt.3.
    for (int number = 2; std::filesystem::exists(keptAs, error); ++number)
        keptAs = path + ".corrupt." + std::to_string(number);
    std::filesystem::rename(path, keptAs, error);
    mayWrite = !error;
    console::Error(path + " cannot be read; " +
                   (error ? "it is left alone, and progress will not be saved" : "it is kept as " + keptAs));
}
} // namespace

bool Has(std::string_view key)
{
    return !Find(key).is_null();
}

int GetInt(std::string_view key)
{
    using Limits = std::numeric_limits<int>;
    const Json& value = Find(key);
    // Clamped as double, which holds every int exactly: 3000000000 reads as 2147483647. A stored
    // 1.5 is no integer and reads as 0.
    return value.is_number_integer() ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

float GetFloat(std::string_view key)
{
    return Find(key).is_number() ? Find(key).get<float>() : 0.0f;
}

std::string GetString(std::string_view key)
{
    return Find(key).is_string() ? Find(key).get<std::string>() : "";
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, value);
}

void DeleteAll()
{
    values = Json::object();
    hasChanged = true;
}

void Load()
{
    values = Json::object();
    hasChanged = false;
    try
    {
        values = Parse(files::Read(kFileName).value_or("{}"));
    }
    catch (const std::exception&)
    {
        SetAside();
    }
}

void Save()
{
    // The flag is cleared even if the write then fails, so the next attempt comes with the next
    // change and not every frame.
    if (!std::exchange(hasChanged, false) || !mayWrite)
        return;
    try
    {
        // Invalid UTF-8 is written as the replacement character; by default dump would throw.
        files::Write(kFileName, values.dump(1, ' ', false, Json::error_handler_t::replace) + '\n');
        hasReportedFailure = false;
    }
    catch (const std::exception& failure)
    {
        if (!std::exchange(hasReportedFailure, true))
            console::Error(std::string("Progress cannot be saved: ") + failure.what());
    }
}
} // namespace prefs
