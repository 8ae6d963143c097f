#include "support/mini_game_test.hpp"

void MiniGameTest::ExpectPlayable(const std::vector<std::string>& records, float secondsEach)
{
    ASSERT_NO_FATAL_FAILURE(StartBetweenBananas(records));
    for (const std::string& record : records)
    {
        SCOPED_TRACE(record);
        ASSERT_NO_FATAL_FAILURE(PressDebugNext());
        ASSERT_EQ(PlayLevel(*game, secondsEach), Outcome::Won);
        ASSERT_NO_FATAL_FAILURE(LeaveClaimScreen());
        ExpectNothingRemains();
    }
    EXPECT_EQ(Logged("No mini-game plays"), 0);
}

void MiniGameTest::ExpectCleanExits(const std::string& record, float seconds)
{
    const auto playAWhile = [&] {
        PressDebugNext();
        return !HasFatalFailure() && PlayLevel(*game, seconds) == Outcome::Timeout;
    };
    ASSERT_NO_FATAL_FAILURE(StartBetweenBananas({record}));

    ASSERT_TRUE(playAWhile()) << "the level must outlast the time given";
    ASSERT_NO_FATAL_FAILURE(PressDebugNext());
    ExpectNothingRemains();

    ASSERT_TRUE(playAWhile());
    ASSERT_TRUE(Press("skipButton"));
    ASSERT_NO_FATAL_FAILURE(LeaveClaimScreen());
    ExpectNothingRemains();

    ASSERT_TRUE(playAWhile());
    ASSERT_TRUE(Press("homeButton"));
    ASSERT_TRUE(Reaches("MetaGameplay"));
    game->Wait(5.0f); // for anything that the level has left waiting
}

// Without the meta game, levels load in place, so no scene change hides what one leaves behind. The untouched banana
// before each record is the yardstick.
void MiniGameTest::StartBetweenBananas(const std::vector<std::string>& records)
{
    std::string levels;
    for (const std::string& record : records)
        levels += (levels.empty() ? "" : ",") + std::string(R"({"Kobbit":0},)") + record;
    Store(R"({"CurrentLevel":0,"UserLevel":10,"ReviewRequestShown":1,"CharsDatabaseVersion":1})");
    StartWithLevels(levels, R"("metaEnabled":false)");
    ASSERT_TRUE(GoToLevel(*game));
    _atRest = CountAtRest();
}

void MiniGameTest::PressDebugNext()
{
    ASSERT_TRUE(Press("debugButton"));
    ASSERT_TRUE(Press("nextLevelButton"));
    game->Wait(0.1f); // an ad card may be about to come up, and would swallow the next tap
    ASSERT_TRUE(Press("debugButton"));
    game->Wait(0.6f); // the panel takes presses until it has faded
}

void MiniGameTest::LeaveClaimScreen()
{
    ASSERT_TRUE(Opens("ClaimKobbitLayout"));
    ASSERT_TRUE(GoToLevel(*game));
}

// The least over a few seconds, since the HUD's own tweens come and go.
look::Counts MiniGameTest::CountAtRest()
{
    game->Wait(6.0f);
    look::Counts least = look::CountEverything();
    for (int sample = 0; sample < 16; ++sample)
    {
        game->Wait(0.25f);
        least.tweens = std::min(least.tweens, look::CountEverything().tweens);
    }
    return least;
}

void MiniGameTest::ExpectNothingRemains()
{
    ASSERT_TRUE(GoToLevel(*game));
    const look::Counts now = CountAtRest();
    EXPECT_EQ(now.objects, _atRest.objects);
    EXPECT_EQ(now.tweens, _atRest.tweens);
    EXPECT_EQ(now.routines, _atRest.routines);
    EXPECT_EQ(now.bodies, _atRest.bodies);
    EXPECT_EQ(now.listeners, _atRest.listeners);
}
