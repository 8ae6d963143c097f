// What the benchmark plays.
#pragma once

#include "harness/harness.hpp"

struct BenchRow
{
    std::string name;
    std::string store; // as JSON
    std::optional<std::string> configDocument;
    bool (*play)(Harness& game); // from the first level on; says whether it got to the end
};

// Some of the built-in runner levels, every level of the example document, and a long convoy.
std::vector<BenchRow> BenchRows(const std::filesystem::path& exampleDocument);
