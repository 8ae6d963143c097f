/*
 * Runs the saved-progress module against prefs and configurations, some damaged on purpose, and
 * compares what its records and calculators then report. A test that needs a save or a
 * configuration writes it first, then calls Load, which starts the game and makes the module.
 * Restart makes the module again from the file, so a value that survives it has truly been stored.
 */
#include "app/config/tamble_tools.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/corvanel/corvanel_remote_config.hpp"
#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/record_reader.hpp"
#include "engine/platform/prefs.hpp"
#include "support/game_test.hpp"

#include <nlohmann/json.hpp>

using Calculator = DataObjectsCalculator;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class DataTest : public GameTest
{
protected:
    void Load()
    {
        StartBare([] { CorvanelRemoteConfig::LoadLocalGameConfig("1", "1"); });
        Restart();
    }

    // Loads the records anew from the file, as the next run would.
    void Restart()
    {
        prefs::Save();
        prefs::Load();
        // emplace destroys the former module, so a reference to one of its parts must not be used
        // after Restart.
        Modules::DataModule = &data.emplace();
        data->ModuleInit();
        // Writes out the defaults and mended values set during ModuleInit, so that tests can
        // compare prefs.json.
        prefs::Save();
    }

    std::vector<KobbitType> Unlocked() const
    {
        std::vector<KobbitType> kinds;
        for (const SliceKobbitData& entry : data->sliceKobbitsData.kobbits)
            kinds.push_back(entry.kobbitType);
        return kinds;
    }

    std::optional<DataModule> data;
};

TEST_F(DataTest, FirstRunWritesEveryKeyAndSecondChangesNone)
{
    Load();
    const json expected = {
        {"CurrentLevel", 0},
        {"UserLevel", 0},
        {"CharsDatabaseVersion", 1},
        {"LastGeneratedChar", -1},
        {"OpenedCharacters", R"({"data":[]})"},
        {"LosedCharacters", ""},
        {"LastGeneratedTruck", 0},
        {"OpenedTrucks", R"({"data":[{"truckType":0,"count":1}]})"},
        {"LosedTrucks", ""},
        {"LastGeneratedRail", 0},
        {"OpenedRails", ""},
        {"LosedRails", R"({"data":[{"railType":0,"count":1}]})"},
        {"LastMetaPrizeIndex", -1},
        {"UnlockedSliceKobbits", R"({"data":[{"kobbitType":17},{"kobbitType":11}]})"},
        {"ReviewRequestShown", 0},
    };
    EXPECT_EQ(json::parse(File("prefs.json")), expected);
    Restart();
    EXPECT_EQ(json::parse(File("prefs.json")), expected);
}

// Index 36 is the last of 37 levels. Moving on wraps it to 0 and raises the user level to 37;
// moving back from 0 stays at 0. SetCurrentLevel raises the user level by one too, hence 38 after
// the restart.
TEST_F(DataTest, IndexWrapsWhileTheUserLevelGoesOn)
{
    Store(R"({"CurrentLevel":36,"UserLevel":36})");
    Load();
    LevelsData& levels = data->levelsData;
    EXPECT_EQ(levels.GetLevel(levels.CurrentLevel())->Kobbit, KOBBIT_ORANGE);
    EXPECT_EQ(levels.GetLevel(37), nullptr);
    EXPECT_EQ(levels.GetNextLevelIndex(), 0);
    EXPECT_EQ(levels.GetPreviousLevelIndex(), 0);
    EXPECT_EQ(levels.UserLevel(), 37);

    levels.SetCurrentLevel(10);
    Restart();
    EXPECT_EQ(data->levelsData.CurrentLevel(), 10);
    EXPECT_EQ(data->levelsData.UserLevel(), 38);
}

TEST_F(DataTest, ConfiguredLevelsAreCleaned)
{
    Store(R"({"CurrentLevel":3,"UserLevel":3})");
    Configure(R"("levelsData":[
        {"Kobbit":1,"match2Mechanic":{"pairesAmount":0},"drawMechanic":{"drawPercent":0.01},
         "matchGroupMechanic":{"groupCount":3,"baseAmount":10},"sawSliceMechanic":{"levelChunks":[]}},
        {"Kobbit":10}, {"Kobbit":-8}, 7,
        {"Kobbit":-6,"drawMechanic":{"drawPercent":0.011},"blastMechanic":{"groupCount":3,"baseAmount":9},
         "sawSliceMechanic":{"levelChunks":[],"kobbitTypes":[]}},
        {"IsLeafs":"no","CountKobbits":2000000000,"beadSortMechanic":{"Kobbits":[{}]}}])");
    Load();
    const std::vector<LevelInfo>& levels = data->levelsData.levels;
    // Six entries leave three: the first and the last two. The saved index 3 then lies past the
    // end and falls back to 0, while the user level stays 3.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(Logged("A level is dropped"), 2);
    EXPECT_EQ(data->levelsData.CurrentLevel(), 0);
    EXPECT_EQ(data->levelsData.UserLevel(), 3);

    // A drawPercent of 0.01 costs the level its mechanic, while 0.011 in the next one keeps it.
    EXPECT_FALSE(levels[0].match2Mechanic || levels[0].drawMechanic || levels[0].matchGroupMechanic ||
                 levels[0].removeBadMechanic || levels[0].sawSliceMechanic);
    EXPECT_FALSE(levels[0].sortingMechanic.value().Kobbits);
    EXPECT_TRUE(levels[1].drawMechanic && levels[1].blastMechanic && levels[1].sawSliceMechanic);
    // Values of the wrong type or size do not cost the level its place: the text "no" leaves
    // IsLeafs true, and two billion becomes 20.
    EXPECT_TRUE(levels[2].IsLeafs);
    EXPECT_EQ(Logged("\"IsLeafs\" is ignored"), 1);
    EXPECT_EQ(levels[2].CountKobbits, 20);
    EXPECT_EQ(levels[2].beadSortMechanic->Kobbits.value().at(0).Amount, 5);
}

TEST_F(DataTest, BuiltInLevelsServeWhenNoneCanBePlayed)
{
    // Neither entry makes a level, the second being 200,000 nested lists, so the 37 built-in ones
    // step in; the rest of the configuration, here the interval of 7, still counts.
    const std::string abyss = std::string(200'000, '[') + std::string(200'000, ']');
    Configure(R"("levelsData":[{"Kobbit":100},)" + abyss + R"(],"sliceColorInterval":7)");
    Load();
    EXPECT_EQ(Corvanel::remoteConfig.sliceColorInterval, 7);
    ASSERT_EQ(data->levelsData.GetLevelsCount(), 37);
    EXPECT_THAT(*data->levelsData.GetLevel(0)->sawSliceMechanic->levelChunks,
                ElementsAre("ChunkStart", "Chunk_Medium_Long_3", "Chunk_Hard_Long_1", "ChunkSpringboard01"));
}

TEST_F(DataTest, DamagedKeysAreMendedAndTheOthersKept)
{
    Store(json{
        {"CurrentLevel", -4},
        {"UserLevel", 2147483647},
        {"CharsDatabaseVersion", 1},
        {"OpenedCharacters", "{\"data\":[{"},
        {"LosedCharacters", R"({"data":[{"characterType":1,"count":2000000000}]})"},
        {"OpenedTrucks",
         R"({"data":[{"truckType":9,"count":1},{"truckType":3,"count":2},{"truckType":1,"count":-1}]})"},
        {"UnlockedSliceKobbits", "rubbish"},
        {"ReviewRequestShown", 1},
    }
              .dump());
    Load();
    EXPECT_EQ(data->levelsData.CurrentLevel(), 0);
    // A user level of 2147483647 must not make the sum overflow, or the next unlock would come out
    // below it.
    EXPECT_GT(Calculator::GetNearestLevelForUnlock(OBJECT_TRUCK), data->levelsData.UserLevel());
    EXPECT_THAT(Calculator::GetMetaCharactersOpened(), IsEmpty());
    EXPECT_EQ(Calculator::GetMetaLosedObjectAmount(OBJECT_CHARACTER), 200);
    // Type 9 and the count of -1 are dropped, and a count of 2 lists the truck twice.
    EXPECT_THAT(Calculator::GetMetaTrucksOpened(), ElementsAre(TRUCK_3, TRUCK_3));
    EXPECT_THAT(Unlocked(), ElementsAre(KOBBIT_APPLE, KOBBIT_BLUEBERRY));
    EXPECT_EQ(Logged("is unreadable"), 2);
    EXPECT_FALSE(data->reviewData.CanShowRequestReview());
}

TEST_F(DataTest, OldSaveEarnsItsCharactersOnce)
{
    Store(R"({"UserLevel":12})");
    Load();
    EXPECT_THAT(Calculator::GetMetaCharactersOpened(), ElementsAre(CHARACTER_MAX1, CHARACTER_02));
    // One more of a kind already owned: a second grant at the restart would make the list longer
    // than three.
    data->charactersData.SaveCharacter(CHARACTER_MAX1);
    Restart();
    EXPECT_THAT(Calculator::GetMetaCharactersOpened(), ElementsAre(CHARACTER_MAX1, CHARACTER_MAX1, CHARACTER_02));
}

TEST_F(DataTest, PrizesPurchasesAndUnlocksLast)
{
    Configure(R"("metaRoadOpen":2,"metaRoadLosed":1)");
    Load();
    EXPECT_TRUE(data->railsData.BuyLosedRail(RAILS_2));
    // A single rail was lost, so the second purchase finds a count of 0. The entry stays in the
    // record at 0 but no longer counts as goods in the shop.
    EXPECT_FALSE(data->railsData.BuyLosedRail(RAILS_2));
    EXPECT_FALSE(data->railsData.BuyLosedRail(RAILS_4));
    EXPECT_EQ(prefs::GetString("LosedRails"), R"({"data":[{"railType":2,"count":0}]})");
    EXPECT_FALSE(Calculator::IsAnyObjectInShop());

    // Boxes hold five levels by default and the user level counts finished ones: 9 means level 10,
    // the last of box two, and 10 means level 11, the first of box three.
    data->levelsData.SetUserLevel(9); // in the second box, of rails
    LastGeneratedPrizeSaver::SaveLastGeneratedPrize();
    data->levelsData.SetUserLevel(10); // in the third, of a truck
    LastGeneratedPrizeSaver::SaveLastGeneratedPrizeAsLosed();
    for (const KobbitType kind : {KOBBIT_CORN, KOBBIT_CORN, LEVEL_SAW_SLICE})
        data->sliceKobbitsData.UnlockNewKobbit(kind);

    Restart();
    EXPECT_THAT(Calculator::GetMetaRailsOpened(), ElementsAre(RAILS_0, RAILS_1, RAILS_2, RAILS_3));
    EXPECT_THAT(Calculator::GetMetaTrucksLosed(), ElementsAre(TRUCK_1));
    EXPECT_THAT(Unlocked(), ElementsAre(KOBBIT_APPLE, KOBBIT_BLUEBERRY, KOBBIT_CORN));
}

TEST_F(DataTest, BoxesAgreeWithAWalkOverTheirLevels)
{
    Configure(R"("boxQueue":"3,0,7,1","metaPrizesQueue":"0,2,1")");
    Load();
    const RemoteGameConfig& config = Corvanel::remoteConfig;
    const int sizes[] = {3, 0, 7, 1};
    const MetaObjectType kinds[] = {OBJECT_CHARACTER, OBJECT_RAILS, OBJECT_TRUCK};
    // The step adds the size of the box just walked, then moves to the next. Sizes repeat after
    // four boxes and kinds after three, so 30 boxes go through all 12 pairings, the empty box
    // included.
    for (int box = 0, before = 0; box < 30; before += sizes[box++ % 4])
    {
        const int end = before + sizes[box % 4];
        // Box 4, for example, is the second of rails: 11 levels lie before it and it holds 3, so
        // it ends at level 14.
        EXPECT_EQ(Calculator::GetLevelForUnlockBox(box / 3 + 1, kinds[box % 3]), end);
        for (int level = before + 1; level <= end; ++level)
        {
            SCOPED_TRACE(level);
            data->levelsData.SetUserLevel(level - 1);
            EXPECT_EQ(config.GetCompletedBox(level), box);
            EXPECT_EQ(config.LastBoxProgress(level), before);
            EXPECT_EQ(config.CurrentIndexLevelToBox(level), end - before);
            EXPECT_EQ(data->metaPrizeData.GenerateMetaPrize(), kinds[box % 3]);
            EXPECT_EQ(Calculator::GetNearestLevelForUnlock(kinds[box % 3]), end);
            EXPECT_EQ(Calculator::GetNearestLevelForUnlock(kinds[(box + 1) % 3]), end + sizes[(box + 1) % 4]);
        }
    }
    EXPECT_EQ(config.CurrentIndexLevelToBox(0), 1);
    EXPECT_THAT(Calculator::GetRailsType(6), ElementsAre(0, 2, 1, 0, 1, 2));
}

TEST_F(DataTest, UnusableListsKeepTheirDefaults)
{
    EXPECT_THAT(TambleTools::ConvertToIntArray(" 4,+2 ,-1"), ElementsAre(4, 2, -1));

    const auto read = [](const char* key, const char* list) {
        return RecordReader::Parse<RemoteGameConfig>(json{{key, list}}.dump());
    };
    int refused = 0;
    // Among the reasons to refuse a list are a trailing comma, a missing comma, a total of zero, a
    // negative size, one number too large for int and two whose sum is too large.
    for (const char* list : {"", "5,", "a", "1 2", "0,0", "3,-1", "99999999999", "2147483647,2147483647"})
    {
        EXPECT_EQ(read("boxQueue", list).boxQueue, "5");
        // The log count is a running total, so each list must add exactly one line.
        EXPECT_EQ(Logged("keeps its default"), ++refused) << list;
    }
    // A usable queue holds the kinds 0, 1 and 2 and nothing else.
    for (const char* list : {"0,1", "0,1,2,3", "-1,0,1,2"})
        EXPECT_EQ(read("metaPrizesQueue", list).metaPrizesQueue, "0,2,1");
    EXPECT_EQ(read("backColorQueue", "x").CurrentIndexBackColor(4), 11);
    EXPECT_EQ(read("backColorQueue", "7,8,9").CurrentIndexBackColor(5), 8);
}
} // namespace
