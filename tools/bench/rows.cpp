/*
 * Builds the list of rows to measure, each with a store that puts the game at the right level, the
 * configuration to use, and the function that plays it. Runner rows and the convoy use no
 * configuration document; the rows in between each carry the whole example document and differ in
 * the level they start at.
 */
#include "bench/rows.hpp"

#include "engine/platform/files.hpp"
#include "engine/scene/scenes.hpp"
#include "players/players.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace
{
using Json = nlohmann::json;

constexpr float kLongestLevel = 600.0f;
constexpr int kRunnerLevels[] = {1, 2, 3, 5, 11, 16, 24, 36}; // both tools, both finishes and the longest tracks
constexpr int kConvoyLevel = 500;
constexpr int kConvoyCars = 30;
constexpr int kConvoyRails = 33; // all that are won by that level

// By the number that a level record holds.
std::string KindName(int kind)
{
    constexpr int kFirstKind = -7;
    constexpr const char* kNames[] = {"roller",   "saw",       "beads",       "plates",    "squeeze",   "sort",
                                      "match",    "banana",    "corn",        "raspberry", "pea",       "orange",
                                      "broccoli", "pineapple", "pomegranate", "avocado",   "watermelon"};
    // Kind -7 is the first name, 0 is "banana" and 9 is "watermelon"; 10 is past the end and
    // becomes "kind10".
    const bool isKnown = kind >= kFirstKind && kind < kFirstKind + int(std::size(kNames));
    return isKnown ? kNames[kind - kFirstKind] : fmt::format("kind{}", kind);
}

// Takes a 1-based level, while the store counts from 0: level 36 is stored as 35.
Json StoreAt(int level)
{
    return {
        {"CurrentLevel", level - 1}, {"UserLevel", level - 1}, {"ReviewRequestShown", 1}, {"CharsDatabaseVersion", 1}};
}

std::string Owned(const char* typeKey, int types, int count)
{
    Json entries = Json::array();
    // Shares the count out evenly: 30 cars over 5 types are 6 of each. The division drops a
    // remainder, so the count should be a multiple of the types.
    for (int type = 0; type < types; ++type)
        entries.push_back({{typeKey, type}, {"count", count / types}});
    // Given as text, because the store holds this list as a string with JSON inside it, not as a
    // nested object.
    return Json{{"data", entries}}.dump();
}

Json ConvoyStore()
{
    Json store = StoreAt(1); // any level with a home button
    store["UserLevel"] = kConvoyLevel - 1;
    store["OpenedTrucks"] = Owned("truckType", 5, kConvoyCars);
    store["OpenedCharacters"] = Owned("characterType", 2, kConvoyCars);
    store["OpenedRails"] = Owned("railType", 1, kConvoyRails);
    return store;
}

bool PlayToEndScreen(Harness& game)
{
    // A lost level has reached its end too; only running out of time makes the row fail.
    return PlayLevel(game, kLongestLevel) != Outcome::Timeout;
}

bool RideConvoy(Harness& game)
{
    // Click is tried again on each frame until the button can be reached.
    if (!game.WaitUntil([&] { return game.Click("homeButton"); }) ||
        !game.WaitUntil([] { return scenes::ActiveName() == "MetaGameplay"; }))
        return false;
    game.Wait(1.0f);
    game.TakeStats(); // The figures are those of the ride alone.
    game.Tap({0.5f, 0.3f});
    game.Wait(10.0f);
    game.Down({0.5f, 0.3f});
    const bool hasArrived = game.WaitUntil([] { return bool(FindObject("RoadIsBlockedLayout")); });
    // Lifted whether or not the convoy arrived, so that no press is left over.
    game.Up();
    return hasArrived;
}
} // namespace

std::vector<BenchRow> BenchRows(const std::filesystem::path& exampleDocument)
{
    std::vector<BenchRow> rows;
    for (const int level : kRunnerLevels)
        rows.push_back({fmt::format("runner-{}", level), StoreAt(level).dump(), std::nullopt, PlayToEndScreen});

    if (std::filesystem::exists(exampleDocument))
    {
        const std::string text = files::ReadWhole(exampleDocument);
        const Json document = Json::parse(text);
        // Numbers the records of a kind, so two saws are named saw-1 and saw-2.
        std::map<std::string, int> seen;
        int level = 0;
        for (const Json& record : document.at("game_config").at("levelsData"))
        {
            // A record without the field counts as kind 0.
            const std::string kind = KindName(record.value("Kobbit", 0));
            rows.push_back({fmt::format("{}-{}", kind, ++seen[kind]), StoreAt(++level).dump(), text, PlayToEndScreen});
        }
    }
    else
        fmt::print(stderr, "{} is missing, so its levels are not measured\n", exampleDocument.string());

    rows.push_back({"convoy", ConvoyStore().dump(), std::nullopt, RideConvoy});
    return rows;
}
