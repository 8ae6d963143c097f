// The two shapes that progress takes in the key-value store.
#pragma once

#include "app/record_reader.hpp"
#include "engine/console.hpp"

#include <fmt/core.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Each writes the first-run value if the key is missing, and returns what is stored.
int LoadStoredInt(const char* key, int firstRunValue);
std::string LoadStoredText(const char* key, const std::string& firstRunValue);

// A list is stored as the text {"data":[...]}.
template <class Entry>
struct LocalDataHolder
{
    std::optional<std::vector<Entry>> data;

    friend void ReadFields(const RecordReader& read, LocalDataHolder& holder) { read("data", holder.data); }

    // Nothing for the empty text, and for one that is unreadable, which is reported under its key.
    static std::optional<std::vector<Entry>> Parse(const char* key, const std::string& text)
    {
        if (text.empty())
            return std::nullopt;
        try
        {
            if (auto entries = RecordReader::Parse<LocalDataHolder>(text).data)
                return entries;
            throw std::runtime_error("it holds no list");
        }
        catch (const std::runtime_error& error)
        {
            console::Error(fmt::format("The saved \"{}\" is unreadable: {}", key, error.what()));
            return std::nullopt;
        }
    }

    // `entryJson` gives the JSON object of one entry.
    template <class Writer>
    static std::string ToJson(const std::vector<Entry>& entries, Writer entryJson)
    {
        std::string list;
        for (const Entry& entry : entries)
            list += (list.empty() ? "" : ",") + entryJson(entry);
        return R"({"data":[)" + list + "]}";
    }
};
