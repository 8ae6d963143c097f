/*
 * Plays the orange level to its end, leaves it halfway, and then steps by hand through its two
 * phases, peeling and spreading, reading the peel's progress and the angles of the sections after
 * each touch.
 */
#include "support/mini_game_test.hpp"

#include "kobbits/orange/orange_object.hpp"

namespace
{
using OrangeTest = MiniGameTest;
constexpr const char* kOrange = R"({"Kobbit":4})";

TEST_F(OrangeTest, IsPlayedToTheClaimScreen)
{
    ExpectPlayable({kOrange});
}

TEST_F(OrangeTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(kOrange, 9.0f);
}

TEST_F(OrangeTest, ThePeelWaitsForAFingerUntilNearlyDoneAndEachSectionNeedsItsOwnPress)
{
    StartWithLevels(kOrange);
    ASSERT_TRUE(Shows("Peel an orange"));
    const Ref<OrangeObject> orange = FindComponent<OrangeObject>();
    const auto peelAfterHolding = [&](Vec2 point, float seconds) {
        game->Down(point);
        game->Wait(seconds);
        game->Up();
        game->Wait(3.0f);
        return orange->leafAnimator->NormalizedTime();
    };
    EXPECT_EQ(peelAfterHolding({0.5f, 0.15f}, 1.0f), 0.0f);
    // A hold of 3 s brings the peel to 0.5, so 1.6 s more would add about 0.27 at that pace. The
    // next line still expects 1.0, because the peel finishes by itself once it is far enough.
    EXPECT_NEAR(peelAfterHolding({0.5f, 0.5f}, 3.0f), 0.5f, 0.02f);
    EXPECT_GE(peelAfterHolding({0.5f, 0.5f}, 1.6f), 1.0f);

    ASSERT_TRUE(Shows("Spread pieces"));
    game->Drag({0.5f, 0.8f}, {0.5f, 0.1f}, 2.0f);
    game->Wait(2.0f);
    EXPECT_GT(orange->sections[0]->pivot->LocalEuler().z, 70.0f);
    EXPECT_NEAR(DeltaAngle(orange->sections[1]->pivot->LocalEuler().z, 0.0f), 0.0f, 0.01f);
    EXPECT_NEAR(orange->center->LocalEuler().y, 45.0f, 0.01f);
}
} // namespace
