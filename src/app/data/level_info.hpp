#pragma once

#include "app/data/level_mechanics.hpp"
#include "app/kobbit_type.hpp"

#include <optional>

class RecordReader;

// How the level's kobbit is claimed at the end.
enum ClaimType : int
{
    CLAIM_ADS = 0,
    CLAIM_FREE = 1,
    CLAIM_NONE = 2, // the screen goes on by itself
};

// One level. Pass it by pointer or reference: the level list owns it for the whole run, and changes to it last.
struct LevelInfo
{
    KobbitType Kobbit = KOBBIT_BANANA;
    bool IsQueue = false;
    int CountKobbits = 0;
    bool IsLeafs = true;
    int ColorScheme = 0;
    ClaimType claimType = CLAIM_ADS;

    std::optional<MatchGroupMechanic> matchGroupMechanic{};
    std::optional<Match2Mechanic> match2Mechanic{};
    std::optional<RemoveBadMechanic> removeBadMechanic{};
    std::optional<DrawMechanic> drawMechanic{};
    std::optional<TurnMechanic> turnMechanic{};
    std::optional<BlastMechanic> blastMechanic{};
    std::optional<BonusStageMechanic> bonusStageMechanic{};
    std::optional<SqueezeItMechanic> squeezeItMechanic{};
    std::optional<SortingMechanic> sortingMechanic{};
    std::optional<Match3dMechanic> match3dMechanic{};
    std::optional<CollectSlicesMechanic> collectSlicesMechanic{};
    std::optional<BeadSortMechanic> beadSortMechanic{};
    std::optional<SawSliceMechanic> sawSliceMechanic{};
};

// Afterwards no mechanic is absent: one that the JSON lacks holds its defaults.
void ReadFields(const RecordReader& read, LevelInfo& level);
