/*
 * Fills a LevelInfo from a JSON record, with one ReadFields overload for each kind of nested
 * record. The public overload at the end reads the level's plain fields, then creates and reads
 * its mechanics one by one. Sizes that decide how much gets built go through limits, and
 * enumerations are checked against their last value. Whether a mechanic is worth keeping is not
 * decided here: LevelsDataBuilder drops the useless ones afterwards.
 */
#include "app/data/level_info.hpp"

#include "app/record_reader.hpp"
#include "engine/console.hpp"

#include <fmt/core.h>

namespace
{
// Far above any playable level, and low enough to build in a moment.
constexpr int kMaxKobbits = 20;
// Limits amounts of single pieces, while kMaxKobbits limits the number of kobbits and the length
// of some lists.
constexpr int kMaxPieces = 100;

// Creates the mechanic before reading, so a missing key still leaves a record with its defaults. A
// level without match2Mechanic, for example, gets one with pairesAmount 0, which LevelsDataBuilder
// later removes.
template <class Mechanic>
void ReadMechanic(const RecordReader& read, const char* key, std::optional<Mechanic>& mechanic)
{
    read(key, mechanic.emplace());
}

// For an enumeration that runs from 0 to `last` and defaults to 0.
template <class Choice>
void ReadChoice(const RecordReader& read, const char* key, Choice& choice, Choice last)
{
    // The number is stored unchecked at first, so it may lie outside the enumeration until the
    // next test.
    read(key, choice);
    if (choice >= 0 && choice <= last)
        return;
    console::Error(fmt::format("A value of \"{}\" is ignored: there is no choice {}", key, static_cast<int>(choice)));
    // Falls back to the value 0: a claimType of 3 becomes CLAIM_ADS, and a sliceFinishType of 2
    // becomes FINISH_SIMPLE.
    choice = Choice{};
}
} // namespace

// Serves both matchGroupMechanic and blastMechanic, which are aliases of one type. Neither number
// is limited here, because LevelsDataBuilder drops the mechanic unless groupCount is 1 to 3 and
// baseAmount is 4 to 9.
static void ReadFields(const RecordReader& read, GrainGroups& groups)
{
    read("groupCount", groups.groupCount);
    read("baseAmount", groups.baseAmount);
}

static void ReadFields(const RecordReader& read, Match2Mechanic& mechanic)
{
    read.Count("pairesAmount", mechanic.pairesAmount, kMaxPieces);
}

static void ReadFields(const RecordReader& read, RemoveBadMechanic& mechanic)
{
    read.Count("amount", mechanic.amount, kMaxPieces);
}

static void ReadFields(const RecordReader& read, DrawMechanic& mechanic)
{
    read("drawPercent", mechanic.drawPercent);
}

static void ReadFields(const RecordReader& read, TurnMechanic& mechanic)
{
    read.Count("amount", mechanic.amount, kMaxPieces);
}

static void ReadFields(const RecordReader& read, BonusStageMechanic& mechanic)
{
    read("hasBonusStage", mechanic.hasBonusStage);
    read("bonusStageIsFree", mechanic.bonusStageIsFree);
    read("bonusStageId", mechanic.bonusStageId);
}

static void ReadFields(const RecordReader& read, SqueezeKobbitInfo& info)
{
    // Amount is a share of the glass and may be fractional, so it is not read as a count.
    read("Kobbit", info.Kobbit);
    read("Amount", info.Amount);
}

static void ReadFields(const RecordReader& read, SqueezeGlassInfo& glass)
{
    read("SqueezeKobbitsInfos", glass.SqueezeKobbitsInfos);
}

static void ReadFields(const RecordReader& read, SqueezeItMechanic& mechanic)
{
    read("SqueezeGlassesInfos", mechanic.SqueezeGlassesInfos);
}

static void ReadFields(const RecordReader& read, KobbitsSortingInfo& info)
{
    read("Kobbit", info.Kobbit);
    read.List("PlatesCount", info.PlatesCount, kMaxKobbits);
    // An absent list stays absent, and an empty one stays empty. The limit on the list covers its
    // length, so each element needs a limit of its own.
    if (info.PlatesCount)
        for (int& count : *info.PlatesCount)
            count = CappedCount("PlatesCount", count, kMaxPieces);
}

static void ReadFields(const RecordReader& read, SortingMechanic& mechanic)
{
    read.List("Kobbits", mechanic.Kobbits, kMaxKobbits);
}

static void ReadFields(const RecordReader& read, Match3dFruitConfig& fruit)
{
    read("Kobbit", fruit.Kobbit);
    read.Count("Amount", fruit.Amount, kMaxPieces);
}

static void ReadFields(const RecordReader& read, Match3dMechanic& mechanic)
{
    read("Kobbits", mechanic.Kobbits);
}

static void ReadFields(const RecordReader& read, CollectSlicesMechanic& mechanic)
{
    read("CollectKobbits", mechanic.CollectKobbits);
}

static void ReadFields(const RecordReader& read, BeadSortKobbitInfo& info)
{
    // BeadSortKobbitInfo starts with an Amount of 5, unlike the piece amounts elsewhere, which
    // start at 0.
    read("Kobbit", info.Kobbit);
    read.Count("Amount", info.Amount, kMaxPieces);
    read("IsStartEmpty", info.IsStartEmpty);
}

static void ReadFields(const RecordReader& read, BeadSortMechanic& mechanic)
{
    read("Sensitivity", mechanic.Sensitivity);
    read.List("Kobbits", mechanic.Kobbits, kMaxKobbits);
}

static void ReadFields(const RecordReader& read, SawSliceMechanic& mechanic)
{
    read("kobbitTypes", mechanic.kobbitTypes);
    read("levelChunks", mechanic.levelChunks);
    // FINISH_BOMB must be the highest SliceFinishType: a value added after it is rejected until
    // this argument changes.
    ReadChoice(read, "sliceFinishType", mechanic.sliceFinishType, FINISH_BOMB);
}

void ReadFields(const RecordReader& read, LevelInfo& level)
{
    // The kind is not checked here; LevelsDataBuilder drops the level if its kind has no game.
    read("Kobbit", level.Kobbit);
    read("IsQueue", level.IsQueue);
    read.Count("CountKobbits", level.CountKobbits, kMaxKobbits);
    read("IsLeafs", level.IsLeafs);
    read("ColorScheme", level.ColorScheme);
    // As with the slice finish, the last argument must stay the highest value of the enumeration.
    ReadChoice(read, "claimType", level.claimType, CLAIM_NONE);
    // From here on each optional is filled, so its presence alone says nothing about the level.
    // LevelsDataBuilder restores that meaning for six of the mechanics; the others must be judged
    // by their contents, such as hasBonusStage.
    ReadMechanic(read, "matchGroupMechanic", level.matchGroupMechanic);
    ReadMechanic(read, "match2Mechanic", level.match2Mechanic);
    ReadMechanic(read, "removeBadMechanic", level.removeBadMechanic);
    ReadMechanic(read, "drawMechanic", level.drawMechanic);
    ReadMechanic(read, "turnMechanic", level.turnMechanic);
    ReadMechanic(read, "blastMechanic", level.blastMechanic);
    ReadMechanic(read, "bonusStageMechanic", level.bonusStageMechanic);
    ReadMechanic(read, "squeezeItMechanic", level.squeezeItMechanic);
    ReadMechanic(read, "sortingMechanic", level.sortingMechanic);
    ReadMechanic(read, "match3dMechanic", level.match3dMechanic);
    ReadMechanic(read, "collectSlicesMechanic", level.collectSlicesMechanic);
    ReadMechanic(read, "beadSortMechanic", level.beadSortMechanic);
    ReadMechanic(read, "sawSliceMechanic", level.sawSliceMechanic);
}
