/*
 * Plays the corn level under its different rules, given as JSON records, and checks which grains a
 * series of taps removes. StartWith returns references to the bad grains in front, which the tests
 * tap by index and then ask whether they are deleted.
 */
#include "support/mini_game_test.hpp"

#include "kobbits/corn/corn_object.hpp"

namespace
{
// Without leaves the level starts at the grains. The fields follow a comma, so they must hold at
// least one JSON member.
std::string Corn(const std::string& fields)
{
    return R"({"Kobbit":1,"IsLeafs":false,)" + fields + "}";
}

std::string Bonus(int id)
{
    return Corn(R"("bonusStageMechanic":{"hasBonusStage":true,"bonusStageIsFree":true,"bonusStageId":)" +
                std::to_string(id) + "}");
}

class CornTest : public MiniGameTest
{
protected:
    // Gives the bad grains of the side in front.
    CornGrains StartWith(const std::string& fields, std::string_view caption)
    {
        StartWithLevels(Corn(fields));
        EXPECT_TRUE(Shows(caption));
        game->Wait(2.5f);
        return FindComponent<CornObject>()->grainsSick[0];
    }

    void Tap(const CornGrains& grains)
    {
        for (const Ref<CornGraneObject>& grain : grains)
        {
            // The position is looked up anew for each tap, as grains may have moved in the
            // meantime.
            game->Tap(look::OnScreen(grain->Object()));
            game->Wait(0.5f);
        }
    }
};

TEST_F(CornTest, EveryRuleIsPlayedToTheClaimScreen)
{
    ExpectPlayable({R"({"Kobbit":1,"removeBadMechanic":{"amount":4},"drawMechanic":{"drawPercent":1}})",
                    Corn(R"("match2Mechanic":{"pairesAmount":3})"), Corn(R"("turnMechanic":{"amount":5})"),
                    Corn(R"("matchGroupMechanic":{"groupCount":3,"baseAmount":9})"),
                    Corn(R"("blastMechanic":{"groupCount":3,"baseAmount":6})")});
}

TEST_F(CornTest, EveryBonusStageIsPlayedToTheClaimScreen)
{
    ExpectPlayable({Bonus(0), Bonus(1), Bonus(2)});
}

TEST_F(CornTest, RecordsThatAskForNothingOrTooMuchStillEnd)
{
    // The amounts go far beyond what a corn can hold, or leave the rule out altogether. The level
    // must still come to its end and neither wait for grains that do not exist nor try to make
    // them all.
    ExpectPlayable(
        {Corn(R"("claimType":1)"), Corn(R"("drawMechanic":{"drawPercent":80})"),
         Corn(R"("match2Mechanic":{"pairesAmount":2000000000})"), Corn(R"("turnMechanic":{"amount":99})"),
         Corn(R"("blastMechanic":{"groupCount":3,"baseAmount":4},"removeBadMechanic":{"amount":2000000000})")});
}

TEST_F(CornTest, CanBeLeftWhilePeeling)
{
    ExpectCleanExits(R"({"Kobbit":1,"removeBadMechanic":{"amount":9}})", 4.0f);
}

TEST_F(CornTest, TakesTheBurnerAlongWhenItIsLeft)
{
    ExpectCleanExits(Bonus(0), 4.0f);
}

TEST_F(CornTest, AMismatchLetsThePairGo)
{
    const CornGrains bad = StartWith(R"("match2Mechanic":{"pairesAmount":2})", "Match two bad");
    // Grains 0 and 2 do not match and are both let go, so grain 1 opens a new pair. The later tap
    // on 0 completes that pair, and 2 stays.
    Tap({bad[0], bad[2], bad[1]});
    for (const Ref<CornGraneObject>& grain : bad)
        EXPECT_FALSE(grain->IsDeleted());
    Tap({bad[0]});
    EXPECT_TRUE(bad[0]->IsDeleted() && bad[1]->IsDeleted());
    EXPECT_FALSE(bad[2]->IsDeleted());
}

TEST_F(CornTest, ATapOutOfTurnStartsTheSideAgain)
{
    const CornGrains bad = StartWith(R"("turnMechanic":{"amount":3})", "Tap in turn");
    // Grain 2 comes too early after 0 and resets the turn, and 1 and 2 are then out of turn as
    // well. Only the full row from the start removes the grains.
    Tap({bad[0], bad[2], bad[1], bad[2]});
    EXPECT_FALSE(bad[0]->IsDeleted());
    Tap(bad);
    EXPECT_TRUE(bad[0]->IsDeleted());
}

TEST_F(CornTest, AfterABlastEveryCellHoldsItsOwnGrain)
{
    const CornGrains bad = StartWith(R"("blastMechanic":{"groupCount":2,"baseAmount":7})", "Remove spoiled");
    // The tap on one grain takes its whole group, which has BadType 0, and leaves the other group
    // alone.
    Tap({bad[0]});
    game->Wait(1.5f);
    for (const Ref<CornGraneObject>& grain : bad)
        EXPECT_EQ(grain->IsDeleted(), grain->BadType == 0);
    // After the blast the grid must agree with itself: the grain in a cell is a living one, knows
    // that cell's index and has come to rest at its place. A grain listed in two cells would fail
    // in one of them.
    for (const CornObject::CornGrainPos& cell : FindComponent<CornObject>()->grains)
    {
        EXPECT_FALSE(cell.cornGraneObject->IsDeleted());
        EXPECT_TRUE(cell.cornGraneObject->IndXY == cell.xyInd);
        EXPECT_TRUE(Near(cell.cornGraneObject->Object().LocalPosition(), cell.pos));
    }
}
} // namespace
