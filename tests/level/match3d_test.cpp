/*
 * Tests the two fruit games, pairing and sorting, from their JSON records to single touches. Pairs
 * and Sorting wrap a list of entries into a level record, and Open starts it and waits until the
 * fruits have come to rest. Bring then carries a fruit to a plate as a finger would. The remaining
 * checks look at the plates, at the number of fruits in the scene, or at the log.
 */
#include "level/match3d/pairs/match3d_merge.hpp"
#include "level/match3d/sorting/match3d_sorting.hpp"
#include "support/mini_game_test.hpp"

namespace
{
std::string Pairs(std::string_view entries)
{
    return fmt::format(R"({{"Kobbit":-1,"match3dMechanic":{{"Kobbits":[{}]}}}})", entries);
}

// The fields are set between two commas, so they must hold at least one field and no comma at the
// end, unlike those of a bead record.
std::string Sorting(std::string_view fields, std::string_view entries)
{
    return fmt::format(R"({{"Kobbit":-2,{},"sortingMechanic":{{"Kobbits":[{}]}}}})", fields, entries);
}

// The amounts count pairs: 3 + 2 + 4 = 9 pairs put 18 fruits on the field.
const std::string kPairs = Pairs(R"({"Kobbit":0,"Amount":3},{"Kobbit":19,"Amount":2},{"Kobbit":17,"Amount":4})");
const std::string kRow = Sorting(R"("CountKobbits":5)", R"({"Kobbit":4},{"Kobbit":18},{"Kobbit":5},{"Kobbit":0})");
const std::string kQueue = Sorting(R"("IsQueue":true)", R"({"Kobbit":0,"PlatesCount":[2,0]},
    {"Kobbit":4,"PlatesCount":[1,4]},{"Kobbit":5,"PlatesCount":[0,0]},{"Kobbit":18,"PlatesCount":[5,5]})");

class Match3dTest : public MiniGameTest
{
protected:
    void StartWith(const std::string& records)
    {
        Store(R"({"CurrentLevel":0,"UserLevel":10,"ReviewRequestShown":1,"CharsDatabaseVersion":1})");
        StartWithLevels(records, R"("metaEnabled":false)");
    }

    void Open(const std::string& record)
    {
        StartWith(record);
        // Callers wrap Open in ASSERT_NO_FATAL_FAILURE, as a failure here would otherwise end only
        // this helper.
        ASSERT_TRUE(GoToLevel(*game));
        game->Wait(3.0f);
    }

    // Drags any loose fruit of the kind over the plate, and lets go.
    void Bring(KobbitType kind, const Component& plate)
    {
        const Ref<Match3dField> field = FindComponent<Match3dField>();
        for (const Ref<Match3dFruit>& fruit : field->_fruits)
        {
            // Refs of destroyed fruits are empty, and a fruit that has gone to a plate is
            // disabled; neither can be grabbed.
            if (!fruit || !fruit->IsEnabled() || fruit->_kobbitType != kind)
                continue;
            game->Down(look::OnScreen(fruit->Object()));
            // Held beyond the half second of a tap, so that letting go of a wrong fruit does not
            // send it flying to its plate.
            game->Wait(0.6f);
            // Another fruit may lie over the one aimed at. In that case it is released and the
            // next fruit of the kind is tried, so the failure at the end means that none could be
            // reached.
            const bool isHeld = field->_currentFruit && field->_currentFruit->_kobbitType == kind;
            if (isHeld)
                game->MoveTo(look::OnScreen(plate.Object()), 0.4f);
            game->Wait(0.1f);
            game->Up();
            game->Wait(1.5f);
            if (isHeld)
                return;
        }
        FAIL() << "no " << ToString(kind) << " could be grabbed";
    }
};
} // namespace

TEST_F(Match3dTest, EveryModePlaysToTheClaimScreen)
{
    ExpectPlayable({kPairs, kRow, kQueue});
}

TEST_F(Match3dTest, OddRecordsArePlayedOrPassed)
{
    ExpectPlayable({
        Pairs(R"({"Kobbit":77,"Amount":1},{"Kobbit":0,"Amount":0},{"Kobbit":2,"Amount":99},{"Kobbit":4,"Amount":1})"),
        Sorting(R"("CountKobbits":0)", R"({"Kobbit":4},{"Kobbit":-3})"),
        Sorting(R"("IsQueue":true)",
                R"({"Kobbit":4,"PlatesCount":[1,-2]},{"Kobbit":4,"PlatesCount":[2]},{"Kobbit":0})"),
    });
    // Parts of these records are dropped and logged, yet each keeps enough to be played, so none
    // may be passed as empty.
    EXPECT_GT(Logged("has no model"), 0);
    EXPECT_GT(Logged("no room"), 0);
    EXPECT_EQ(Logged("nothing to play"), 0);
}

TEST_F(Match3dTest, EmptyRecordsArePassed)
{
    StartWith(R"({"Kobbit":-1},{"Kobbit":-2},)" + Sorting(R"("IsQueue":true)", R"({"Kobbit":4})"));
    for (int level = 1; level <= 3; ++level)
    {
        ASSERT_TRUE(Opens("ClaimKobbitLayout"));
        // The log is never cleared between levels, so the count equals the number of levels passed
        // so far.
        EXPECT_EQ(Logged("nothing to play"), level);
        ASSERT_TRUE(Press("debugButton") && Press("nextLevelButton") && Press("debugButton"));
        game->Wait(1.0f);
    }
}

// Each is left with a fruit in the hand or in the air, or a plate still filling.
TEST_F(Match3dTest, EveryModeCanBeLeftInMidAction)
{
    for (const auto& [record, seconds] : {std::pair{kPairs, 3.0f}, {kRow, 4.0f}, {kQueue, 6.0f}})
    {
        SCOPED_TRACE(record);
        ExpectCleanExits(record, seconds);
    }
}

TEST_F(Match3dTest, PairPlateThrowsBackAnotherKind)
{
    ASSERT_NO_FATAL_FAILURE(Open(kPairs));
    const Ref<Match3dPlateMerge> plate = FindComponent<Match3dPlateMerge>();
    Bring(KOBBIT_KIWI, *plate);
    Bring(KOBBIT_APPLE, *plate);
    ASSERT_TRUE(plate->CurrentFruit());
    EXPECT_EQ(plate->CurrentFruit()->_kobbitType, KOBBIT_KIWI);
    // The apple was thrown back, so all 18 fruits are still there. The second kiwi completes a
    // pair, and both go, leaving 16.
    EXPECT_EQ(FindComponents<Match3dFruit>().size(), 18u);
    Bring(KOBBIT_KIWI, *plate);
    EXPECT_EQ(FindComponents<Match3dFruit>().size(), 16u);
}

TEST_F(Match3dTest, PlateCountsItsOwnKindInWholePercent)
{
    ASSERT_NO_FATAL_FAILURE(Open(kRow));
    const Ref<Match3dPlate> plate = FindComponent<Match3dPlate>();
    Bring(KOBBIT_BANANA, *plate);
    Bring(KOBBIT_ORANGE, *plate);
    // The plate wants five fruits, so one banana makes 1 / 5 = 20%. Had the orange counted as
    // well, it would show 40%.
    EXPECT_TRUE(look::ShowsText("20%"));
}

// A tap is a release within half a second that never moved more than 2 pixels from one frame to the next.
TEST_F(Match3dTest, OnlyAQuickStillTapFliesAFruitToItsPlate)
{
    ASSERT_NO_FATAL_FAILURE(Open(Sorting(R"("CountKobbits":3)", R"({"Kobbit":4},{"Kobbit":18},{"Kobbit":5})")));
    const Ref<Match3dSorting> sorting = FindComponent<Match3dSorting>();

    struct Press
    {
        float seconds;
        float shift; // of the screen's width
        bool isTap;
    };

    // The second press covers 0.033 of the width in 0.3 s, or 0.11 a second, slow enough to pass
    // as still. The last covers 0.1 in 0.2 s, or 0.5 a second, and is a drag despite being short.
    // The third does not move but lasts too long.
    for (const auto& [seconds, shift, isTap] :
         {Press{0.3f, 0.0f, true}, Press{0.3f, 0.033f, true}, Press{0.7f, 0.0f, false}, Press{0.2f, 0.1f, false}})
    {
        SCOPED_TRACE(fmt::format("{} s, {} across", seconds, shift));
        // Looked up anew for each press, since a tap disables its fruit.
        const auto loose =
            std::ranges::find_if(sorting->_fruits, [](const Ref<Match3dFruit>& fruit) { return fruit->IsEnabled(); });
        ASSERT_NE(loose, sorting->_fruits.end());
        const Vec2 point = look::OnScreen((*loose)->Object());
        game->Down(point);
        // Kept from before the release, so that the same fruit can be examined once the hand is
        // empty.
        const Ref<Match3dFruit> held = sorting->_currentFruit;
        ASSERT_TRUE(held);
        game->MoveTo(point + Vec2{shift, 0.0f}, seconds);
        game->Up();
        game->Wait(1.0f);
        EXPECT_EQ(!held->IsEnabled(), isTap);
        EXPECT_EQ(bool(held->Object().Parent()->Get<Match3dPlate>()), isTap);
        game->Wait(1.0f);
    }
}

TEST_F(Match3dTest, QueuedPlatesAreMadeUpToThreeKinds)
{
    ASSERT_NO_FATAL_FAILURE(Open(kQueue));
    std::string wants;
    for (const Ref<Match3dPlate>& plate : FindComponents<Match3dPlate>())
        for (const CollectingInfo& want : plate->listFruit)
            wants += fmt::format("{}x{} ", want.amount, int(want.type));
    // Read as amount x kind. The first plate gets its three kinds from the record. The second is
    // asked for just 4 of kind 4 and 5 of kind 18, so 3 of kind 0 are added. The sum, 2 + 1 + 5 +
    // 4 + 5 + 3 = 20, is the number of fruits on the field.
    EXPECT_EQ(wants, "2x0 1x4 5x18 4x4 5x18 3x0 ");
    EXPECT_EQ(FindComponents<Match3dFruit>().size(), 20u);
}

TEST_F(Match3dTest, NoFruitIsLostToWildThrowsAtAnyGravity)
{
    ASSERT_NO_FATAL_FAILURE(Open(kQueue));
    Rng wild;
    for (const float gravity : {-19.62f, -9.81f, -3.27f})
    {
        physics::SetGravity(kUp * gravity);
        for (int fling = 0; fling < 25; ++fling)
        {
            const auto fruits = FindComponents<Match3dFruit>();
            // Flings go to the left and right edges in turn, in the lower half of the screen.
            const Vec2 edge{fling % 2 ? 0.0f : 1.0f, wild.Float(0.0f, 0.5f)};
            game->Drag(look::OnScreen(fruits[wild.Int(0, 20)]->Object()), edge, 0.1f);
        }
        game->Wait(5.0f);
        for (const Ref<Match3dFruit>& fruit : FindComponents<Match3dFruit>())
        {
            const Vec2 point = look::OnScreen(fruit->Object());
            // Each fruit must be back in view and at rest, also under the weakest gravity, where
            // it falls slowest.
            EXPECT_TRUE(point.x > 0.0f && point.x < 1.0f && point.y > 0.05f && point.y < 0.85f);
            EXPECT_LT(Length(fruit->_rigidBody->velocity), 0.1f);
        }
    }
    // Won with the last gravity of the loop, as nothing here sets it back.
    EXPECT_EQ(PlayLevel(*game, 120.0f), Outcome::Won);
}
