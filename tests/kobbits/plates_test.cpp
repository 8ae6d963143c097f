/*
 * Plays plate levels built from a list of kinds, including unknown and empty lists, and checks
 * that a piece is only accepted by the plate of its own kind.
 */
#include "support/mini_game_test.hpp"

#include "kobbits/plates/collect_slices.hpp"

namespace
{
using PlatesTest = MiniGameTest;

std::string Level(const std::string& kinds)
{
    return R"({"Kobbit":-4,"collectSlicesMechanic":{"CollectKobbits":[)" + kinds + "]}}";
}

TEST_F(PlatesTest, AnyListOfKindsIsPlayedToTheClaimScreen)
{
    ExpectPlayable({Level("4,19,9"), Level("4,4,9,9"), Level("0,1,2,3,4,5,6,7,8,9"), Level("24,-1,77,18"), Level("")});
    EXPECT_TRUE(Logged("The plates have no slice of KOBBIT_BURGER"));
}

TEST_F(PlatesTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(Level("4,19,9"), 3.0f);
}

TEST_F(PlatesTest, APlateOfAnotherKindRefusesThePiece)
{
    StartWithLevels(Level("4,19"));
    ASSERT_TRUE(Shows("Tap on correct plate"));
    const auto plates = FindComponent<CollectSlices>()->_kobbitCircles;
    const auto tap = [&](int plate) {
        game->Wait(0.5f);
        game->Tap(look::OnScreen(plates[plate]->Object()));
        game->Wait(0.1f);
        return plates[plate]->FreeSides.size();
    };
    // Each tap returns the free sides left on its plate. The first places a piece, the second on
    // the same plate must change nothing as the next piece is of the other kind, and plate 1 then
    // takes it.
    const std::size_t free = tap(0);
    EXPECT_LT(free, 6u);
    EXPECT_EQ(tap(0), free);
    EXPECT_TRUE(look::ShowsText("Wrong plate"));
    EXPECT_LT(tap(1), 6u);
    EXPECT_FALSE(look::ShowsText("Wrong plate"));
}
} // namespace
