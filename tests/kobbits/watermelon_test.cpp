/*
 * Plays melon records with different numbers of pieces and seeds, then cuts a melon by hand and
 * clears its pieces one after the other to see when they turn.
 */
#include "support/mini_game_test.hpp"

#include "kobbits/watermelon/watermelon.hpp"

#include <fmt/core.h>

namespace
{
using WatermelonTest = MiniGameTest;

std::string Melon(int pieces, int seeds, bool isQueue = false)
{
    // Doubled braces come out as single ones, and the bool prints as true or false, which is valid
    // JSON. Melon(2, 5, true) gives "IsQueue":true, "groupCount":2 and "baseAmount":5.
    return fmt::format(R"({{"Kobbit":9,"IsQueue":{},"matchGroupMechanic":{{"groupCount":{},"baseAmount":{}}}}})",
                       isQueue, pieces, seeds);
}

TEST_F(WatermelonTest, EveryModeIsPlayedToTheClaimScreen)
{
    ExpectPlayable({R"({"Kobbit":9})", Melon(3, 9), Melon(2, 5, true), Melon(1, 4)});
}

TEST_F(WatermelonTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(Melon(3, 9), 7.0f);
}

TEST_F(WatermelonTest, OutsideAQueueACleanPieceWaitsForTheOthersBeforeItTurns)
{
    StartWithLevels(Melon(2, 4));
    ASSERT_TRUE(Shows("Slice it"));
    for (int cut = 0; cut < 3; ++cut)
    {
        game->Wait(1.0f);
        game->Drag({0.5f, 0.7f}, {0.5f, 0.3f}, 0.0f);
    }
    ASSERT_TRUE(Shows("Remove seeds", 1.0f));
    game->Wait(2.0f);

    const auto pieces = FindComponent<Watermelon>()->_pieces;
    ASSERT_EQ(pieces.size(), 2u);
    const auto turnOfFirstAfterClearing = [&](const WatermelonPiece& piece) {
        EXPECT_EQ(piece._watermelonGrainsSide1.size(), 4u);
        // The loop runs over a copy, since a tapped seed may leave the piece's own list.
        for (const Ref<WatermelonGrain>& seed : std::vector(piece._watermelonGrainsSide1))
            game->Tap(look::OnScreen(seed->Object()));
        game->Wait(2.0f);
        return Angle(pieces[0]->Object().Forward(), kForward);
    };
    // Both calls measure piece 0. It still faces forward when only its own seeds are gone, and has
    // turned by 180 degrees once piece 1 is clear too.
    EXPECT_NEAR(turnOfFirstAfterClearing(*pieces[0]), 0.0f, 0.5f);
    EXPECT_NEAR(turnOfFirstAfterClearing(*pieces[1]), 180.0f, 0.5f);
    EXPECT_NEAR(look::Sliders().front()->Value(), 4.0f, 0.01f);
}
} // namespace
