// Level records come from outside. A game drops what it cannot play, and passes the level when too little is left:
//
//     auto entries = unplayable::Drop(*this, mechanic.Kobbits, [](const Entry& entry) {
//         return entry.Amount > 0 ? nullptr : "it has no amount";
//     });
//     if (entries.empty())
//         return unplayable::PassLevel(*this);
#pragma once

#include "level/base_fruit.hpp"

namespace unplayable
{
inline constexpr const char* kNoModel = "its kind has no model";

void Report(const BaseFruit& game, KobbitType kind, std::string_view fault);

// The entries for which `fault`, asked in order, gives null; the others are reported. A missing list is empty.
template <class Entry, class Fault>
std::vector<Entry> Drop(const BaseFruit& game, const std::optional<std::vector<Entry>>& entries, Fault fault)
{
    std::vector<Entry> kept;
    for (const Entry& entry : entries.value_or(std::vector<Entry>{}))
    {
        if (const char* reason = fault(entry))
            Report(game, entry.Kobbit, reason);
        else
            kept.push_back(entry);
    }
    return kept;
}

// Reports the level, and completes it at once with no bonus stage to follow.
void PassLevel(const BaseFruit& game);
} // namespace unplayable
