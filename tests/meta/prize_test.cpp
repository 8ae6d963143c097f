/*
 * Wins a level that fills a prize box, opens the box and claims the prize by touch, then checks
 * that the convoy contains it. One test body serves three levels, and the comparisons with the
 * level number decide which part of the convoy should have grown.
 */
#include "app/data/data_objects_calculator.hpp"
#include "meta_test.hpp"

// The parameter is the number of a level that fills a box.
class MetaPrizeTest : public MetaTest, public testing::WithParamInterface<int>
{};

TEST_P(MetaPrizeTest, APrizeWonByTouchArrivesInTheConvoy)
{
    const int level = GetParam();
    // The stored level counts from zero, so 4 makes level 5 the next one.
    StartWith({.rails = {0}, .userLevel = level - 1});
    ASSERT_TRUE(GoToLevel(*game));
    ASSERT_EQ(PlayLevel(*game, 120.0f), Outcome::Won);
    // At most 100 rounds of half a second, so a stuck screen fails instead of hanging.
    for (int move = 0; move < 100 && !game->Click("claimButtonNR") && !game->Click("claimButton"); ++move)
    {
        if (!game->Click("doneButton") && !FindObject("AdCard"))
            game->Tap({0.5f, 0.5f}); // the box
        game->Wait(0.5f);
    }
    ASSERT_TRUE(Reaches(CoreScenes::MetaGameSceneName));
    game->Wait(1.0f);

    // Level 5 brings a rider, level 10 a sixth piece of track and level 15 a second truck; the
    // other values stay as they were.
    EXPECT_EQ(Cars().front()->_showCharacterObject->IsActive(), level == 5);
    EXPECT_EQ(FindComponents<RailPiece>().size(), level == 10 ? 6u : 5u);
    EXPECT_EQ(FindComponents<Block>().size(), 3u);
    EXPECT_EQ(Cars().size(), level == 15 ? 2u : 1u);
    EXPECT_FALSE(DataObjectsCalculator::IsAnyObjectInShop());
    EXPECT_TRUE(Shows(std::to_string(level + 1)));
}

INSTANTIATE_TEST_SUITE_P(RiderRailsAndTruck, MetaPrizeTest, testing::Values(5, 10, 15));
