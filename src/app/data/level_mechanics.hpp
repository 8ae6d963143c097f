// The records that tune a level's game. Field names are JSON keys. A list that is absent differs from an empty one.
#pragma once

#include "app/kobbit_type.hpp"

#include <optional>
#include <string>
#include <vector>

// Bad grains that come in groups of one type.
struct GrainGroups
{
    int groupCount = 0;
    int baseAmount = 0;

    static constexpr bool IsValidGroupCount(int count) { return count >= 1 && count <= 3; }

    static constexpr bool IsValidBaseAmount(int amount) { return amount >= 4 && amount <= 9; }

    bool IsValid() const { return IsValidGroupCount(groupCount) && IsValidBaseAmount(baseAmount); }
};

using MatchGroupMechanic = GrainGroups; // a tap removes a whole type
using BlastMechanic = GrainGroups;      // a tap removes the touching grains of one type

// Bad grains in pairs, tapped two by two.
struct Match2Mechanic
{
    int pairesAmount = 0;
};

// Bad grains removed one tap each.
struct RemoveBadMechanic
{
    int amount = 0;
};

// The share of the kobbit to paint.
struct DrawMechanic
{
    float drawPercent = 0.0f;
};

// Bad grains tapped in their marked order.
struct TurnMechanic
{
    int amount = 0;
};

struct BonusStageMechanic
{
    bool hasBonusStage = false;
    bool bonusStageIsFree = false;
    int bonusStageId = 0;
};

struct SqueezeKobbitInfo
{
    KobbitType Kobbit = KOBBIT_RASPBERRIE;
    float Amount = 0.3f; // the share of the glass to fill
};

struct SqueezeGlassInfo
{
    std::optional<std::vector<SqueezeKobbitInfo>> SqueezeKobbitsInfos; // bottom layer first
};

struct SqueezeItMechanic
{
    std::optional<std::vector<SqueezeGlassInfo>> SqueezeGlassesInfos;
};

struct KobbitsSortingInfo
{
    KobbitType Kobbit = KOBBIT_BANANA;
    std::optional<std::vector<int>> PlatesCount;
};

struct SortingMechanic
{
    std::optional<std::vector<KobbitsSortingInfo>> Kobbits;
};

struct Match3dFruitConfig
{
    KobbitType Kobbit = KOBBIT_BANANA;
    int Amount = 0;
};

struct Match3dMechanic
{
    std::optional<std::vector<Match3dFruitConfig>> Kobbits;
};

struct CollectSlicesMechanic
{
    std::optional<std::vector<KobbitType>> CollectKobbits;
};

struct BeadSortKobbitInfo
{
    KobbitType Kobbit = KOBBIT_RASPBERRIE;
    int Amount = 5;
    bool IsStartEmpty = false;
};

struct BeadSortMechanic
{
    float Sensitivity = 0.0f;
    std::optional<std::vector<BeadSortKobbitInfo>> Kobbits;
};

enum SliceFinishType : int
{
    FINISH_SIMPLE = 0, // the body stops, and kobbits rain down
    FINISH_BOMB = 1,   // a springboard turns the body into a bomb
};

// The track of a runner level.
struct SawSliceMechanic
{
    std::optional<std::vector<KobbitType>> kobbitTypes; // the runner fills an empty list with the unlocked kobbits
    std::optional<std::vector<std::string>> levelChunks;
    SliceFinishType sliceFinishType = FINISH_SIMPLE;

    bool IsValid() const { return kobbitTypes && levelChunks; }
};
