/*
 * Keeps the unlocked kobbits twice, as a list to work with and as the JSON text that goes to the
 * save store. LoadData fetches the text and rebuilds the list from it, while an unlock extends the
 * list and writes the text anew. Both paths go through Append, which keeps out duplicates and
 * kinds that are no kobbit.
 */
#include "app/data/slice_kobbits_data.hpp"

#include "app/data/stored_values.hpp"
#include "core/save_module.hpp"

#include <algorithm>

namespace
{
using Holder = LocalDataHolder<SliceKobbitData>;
constexpr const char* kKey = SaveKeys::UNLOCKED_SLICE_KOBBITS;

std::vector<SliceKobbitData> InitialList()
{
    std::vector<SliceKobbitData> list;
    for (const KobbitType kind : SliceKobbitsData::initialKobbits)
        list.push_back({kind});
    return list;
}

std::string ToJson(const std::vector<SliceKobbitData>& list)
{
    return Holder::ToJson(list, [](SliceKobbitData entry) {
        return fmt::format(R"({{"kobbitType":{}}})", static_cast<int>(entry.kobbitType));
    });
}
} // namespace

static void ReadFields(const RecordReader& read, SliceKobbitData& entry)
{
    read("kobbitType", entry.kobbitType);
}

void SliceKobbitsData::LoadData()
{
    LoadInitialData();
    kobbits.clear();
    for (const SliceKobbitData& stored : Holder::Parse(kKey, _sliceKobbits).value_or(InitialList()))
        Append(stored.kobbitType);
    // Reached when the stored list is empty or Append refused each entry, as with a lone
    // kobbitType of -7.
    if (kobbits.empty())
        kobbits = InitialList();
}

void SliceKobbitsData::LoadInitialData()
{
    _sliceKobbits = LoadStoredText(kKey, ToJson(InitialList()));
}

void SliceKobbitsData::UnlockNewKobbit(KobbitType kind)
{
    if (Append(kind))
        SaveAllKobbits();
}

void SliceKobbitsData::SaveAllKobbits()
{
    _sliceKobbits = ToJson(kobbits);
    SaveModule::SaveString(kKey, _sliceKobbits, true);
}

bool SliceKobbitsData::Append(KobbitType kind)
{
    // The lower bound shuts out the level kinds, which are negative, and the upper one
    // KOBBIT_UNDEFINED, which is 100.
    const bool isKobbit = kind >= KOBBIT_BANANA && kind <= KOBBIT_BURGER;
    if (!isKobbit || std::ranges::count(kobbits, kind, &SliceKobbitData::kobbitType) > 0)
        return false;
    kobbits.push_back({kind});
    return true;
}
