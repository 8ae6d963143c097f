/*
 * Runs levels of kinds 5 and 7 through the shared playability and exit checks, with the JSON
 * fields of each record choosing the mode. Both fixtures are aliases of MiniGameTest, so they
 * differ only in the suite name that the results are reported under.
 */
#include "support/mini_game_test.hpp"

namespace
{
using BroccoliTest = MiniGameTest;
using PomegranateTest = MiniGameTest;

TEST_F(BroccoliTest, IsPlayedToTheClaimScreen)
{
    ExpectPlayable({R"({"Kobbit":5})", R"({"Kobbit":5,"drawMechanic":{"drawPercent":0.8}})",
                    R"({"Kobbit":5,"drawMechanic":{"drawPercent":7}})"});
}

TEST_F(BroccoliTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(R"({"Kobbit":5,"drawMechanic":{"drawPercent":1}})", 1.5f);
}

TEST_F(PomegranateTest, IsPlayedToTheClaimScreenInEveryMode)
{
    // Odd amounts, such as 50 groups, 500 bad grains or a negative count, go through the same
    // check as ordinary ones.
    ExpectPlayable(
        {R"({"Kobbit":7,"IsLeafs":false})",
         R"({"Kobbit":7,"removeBadMechanic":{"amount":3},"drawMechanic":{"drawPercent":0.8}})",
         R"({"Kobbit":7,"IsLeafs":false,"matchGroupMechanic":{"groupCount":3,"baseAmount":3}})",
         R"({"Kobbit":7,"IsLeafs":false,"matchGroupMechanic":{"groupCount":50,"baseAmount":50}})",
         R"({"Kobbit":7,"IsLeafs":false,"removeBadMechanic":{"amount":500}})",
         R"({"Kobbit":7,"IsLeafs":false,"removeBadMechanic":{"amount":-2},"drawMechanic":{"drawPercent":3}})"});
}

TEST_F(PomegranateTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(R"({"Kobbit":7,"IsLeafs":false,"removeBadMechanic":{"amount":5}})", 2.0f);
}
} // namespace
