/*
 * Checks that the pea modes can be won, even from records with excessive amounts, and can be left
 * halfway. The last test taps chosen peas on two pods and follows the stage counter and the slots
 * of the removed peas.
 */
#include "support/mini_game_test.hpp"

#include "kobbits/peas/peas_object.hpp"

namespace
{
using PeasTest = MiniGameTest;

constexpr const char* kPairs =
    R"({"Kobbit":3,"CountKobbits":2,"match2Mechanic":{"pairesAmount":3},"drawMechanic":{"drawPercent":0.5}})";

TEST_F(PeasTest, EachModeIsPlayedToTheClaimScreen)
{
    ExpectPlayable({
        kPairs,
        R"({"Kobbit":3,"IsQueue":true,"CountKobbits":3,"removeBadMechanic":{"amount":2},"drawMechanic":{"drawPercent":1}})",
        R"({"Kobbit":3,"IsLeafs":false})",
    });
}

TEST_F(PeasTest, RecordsThatAskTooMuchCanStillBeFinished)
{
    ExpectPlayable({
        R"({"Kobbit":3,"match2Mechanic":{"pairesAmount":9}})",
        R"({"Kobbit":3,"IsQueue":true,"CountKobbits":4,"match2Mechanic":{"pairesAmount":2}})",
        R"({"Kobbit":3,"CountKobbits":3,"match2Mechanic":{"pairesAmount":7},"drawMechanic":{"drawPercent":1}})",
        R"({"Kobbit":3,"removeBadMechanic":{"amount":1},"drawMechanic":{"drawPercent":2}})",
        R"({"Kobbit":3,"CountKobbits":20,"removeBadMechanic":{"amount":2},"drawMechanic":{"drawPercent":1}})",
    });
}

TEST_F(PeasTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(kPairs, 2.5f);
}

TEST_F(PeasTest, OnlyTwoOfAKindAreRemovedAndTheirSlotsGrowBack)
{
    StartWithLevels(R"({"Kobbit":3,"CountKobbits":2,"IsLeafs":false,"match2Mechanic":{"pairesAmount":3}})");
    ASSERT_TRUE(Shows("Match two bad"));
    game->Wait(1.5f);
    const PeasObject& level = *FindComponent<PeasObject>();
    // Both lists are copies taken before the first tap, so an index keeps naming the same pea
    // while the level changes.
    const auto left = level.peaObjects[0]->GrainSick(), right = level.peaObjects[1]->GrainSick();
    const auto tap = [this](std::initializer_list<Ref<PeaGrainObject>> peas) {
        for (const Ref<PeaGrainObject>& pea : peas)
        {
            game->Tap(look::OnScreen(pea->Object()));
            game->Wait(0.5f);
        }
    };

    // Taken in twos, the taps are left 0 with right 1, left 0 with itself, and right 0 with left
    // 2. None is a match, so the stage stays 0 and right 0 must be back at full scale.
    tap({left[0], right[1], left[0], left[0], right[0], left[2]});
    EXPECT_EQ(level.currentStage, 0);
    EXPECT_NEAR(right[0]->grainTweenTransform->LocalScale().x, 1.0f, 0.01f);

    tap({left[1], right[1]});
    EXPECT_EQ(level.currentStage, 1);
    // The slot is read now because both peas are gone after the wait, when their refs test false.
    const int slot = left[1]->Position.slot;
    game->Wait(3.0f);
    EXPECT_FALSE(left[1] || right[1]);
    EXPECT_FALSE(level.peaObjects[0]->grains[slot]->IsSick);
}
} // namespace
