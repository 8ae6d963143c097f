#pragma once

#include "app/kobbit_type.hpp"

#include <string>
#include <vector>

struct SliceKobbitData
{
    KobbitType kobbitType = KOBBIT_UNDEFINED;
};

// The kobbits unlocked for the runner, which go on any track that names none of its own.
class SliceKobbitsData
{
public:
    static constexpr KobbitType initialKobbits[] = {KOBBIT_APPLE, KOBBIT_BLUEBERRY};

    void LoadData();

    const std::string& SliceKobbits() const { return _sliceKobbits; } // as stored

    const std::vector<SliceKobbitData>& GetUnlockedKobbits() const { return kobbits; }

    // Ignores the kinds that are no kobbit, and those already unlocked.
    void UnlockNewKobbit(KobbitType kind);
    void SaveAllKobbits();

    std::vector<SliceKobbitData> kobbits; // in the order of unlocking; never empty

private:
    void LoadInitialData();
    bool Append(KobbitType kind);

    std::string _sliceKobbits;
};
