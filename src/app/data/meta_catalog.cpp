/*
 * Stores how many objects of each type the player owns or has refused, as JSON text under one key
 * per collection. MetaCollection keeps the entries in memory and rewrites the whole text after a
 * change. MetaCatalog pairs two collections, and derives the next type from their combined total.
 */
#include "app/data/meta_catalog.hpp"

#include "app/data/stored_values.hpp"
#include "core/save_module.hpp"

#include <algorithm>

namespace
{
// Thousands of levels' worth of prizes. The convoy builds a model for each.
constexpr int kMaxOfOneType = 200;

using Holder = LocalDataHolder<MetaCollection::Entry>;
} // namespace

// An entry names its type in the field of its own kind.
static void ReadFields(const RecordReader& read, MetaCollection::Entry& entry)
{
    // An entry carries one of these names. If none is present, type stays -1 and Load skips the
    // entry.
    for (const char* typeField : {"characterType", "truckType", "railType"})
        read(typeField, entry.type);
    read.Count("count", entry.count, kMaxOfOneType);
}

void MetaCollection::Load()
{
    // Text returns this stored text as it was read until the next Save, even if entries are
    // skipped or merged below.
    _text = LoadStoredText(_key, "");
    _entries.clear();
    // Text that does not parse gives an empty collection.
    for (const Entry& stored : Holder::Parse(_key, _text).value_or(std::vector<Entry>{}))
    {
        if (stored.type < 0 || stored.type >= _typeCount)
            continue;
        Entry& entry = EntryOf(stored.type);
        // Repeated entries are merged: counts of 2 and 3 become 5. Two of 150 would make 300, so
        // the sum is limited again.
        entry.count = CappedCount(_key, entry.count + stored.count, kMaxOfOneType);
    }
}

// Takes the entries as given, without the type check or limit that Load applies.
void MetaCollection::Replace(std::vector<Entry> entries)
{
    _entries = std::move(entries);
    Save();
}

void MetaCollection::Add(int type)
{
    // A new type starts at 0 at the end of the list, which keeps the order of first gain.
    ++EntryOf(type).count;
    Save();
}

bool MetaCollection::Take(int type)
{
    // Searches without EntryOf, so a failed take neither adds an empty entry nor saves.
    const auto entry = std::ranges::find(_entries, type, &Entry::type);
    if (entry == _entries.end() || entry->count == 0)
        return false;
    --entry->count;
    Save();
    return true;
}

int MetaCollection::Total() const
{
    int total = 0;
    for (const Entry& entry : _entries)
        total += entry.count;
    return total;
}

// The reference holds until another entry is added, so use it at once.
MetaCollection::Entry& MetaCollection::EntryOf(int type)
{
    const auto entry = std::ranges::find(_entries, type, &Entry::type);
    return entry != _entries.end() ? *entry : _entries.emplace_back(Entry{type, 0});
}

void MetaCollection::Save()
{
    // Each entry becomes an object such as {"truckType":2,"count":1}.
    _text = Holder::ToJson(_entries, [this](const Entry& entry) {
        return fmt::format(R"({{"{}":{},"count":{}}})", _typeField, entry.type, entry.count);
    });
    SaveModule::SaveString(_key, _text, true);
}

MetaCatalog::MetaCatalog(Keys keys, int typeCount)
    : opened(keys.opened, keys.typeField, typeCount), losed(keys.losed, keys.typeField, typeCount),
      _lastGeneratedKey(keys.lastGenerated), _typeCount(typeCount)
{}

void MetaCatalog::LoadData()
{
    // Here -1 means that nothing has been generated yet.
    _lastGenerated = LoadStoredInt(_lastGeneratedKey, -1);
    opened.Load();
    losed.Load();
}

int MetaCatalog::Generate()
{
    // With 3 owned and 4 refused of 5 types, 7 % 5 gives type 2. The type count must therefore be
    // above 0.
    _lastGenerated = (opened.Total() + losed.Total()) % _typeCount;
    SaveModule::SaveInt(_lastGeneratedKey, _lastGenerated, true);
    return _lastGenerated;
}

bool MetaCatalog::BuyLosed(int type)
{
    // Taking first means nothing is added on failure. On success the combined total is unchanged,
    // so the purchase does not shift the next type.
    if (!losed.Take(type))
        return false;
    opened.Add(type);
    return true;
}
