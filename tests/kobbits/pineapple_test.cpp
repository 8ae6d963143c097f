/*
 * Checks that pineapple levels can be won and left, then turns one slice by hand and lets the
 * level play up to its slow finale, to leave it there.
 */
#include "support/mini_game_test.hpp"

#include "engine/frame.hpp"
#include "kobbits/pineapple/pineapple_object.hpp"

namespace
{
using PineappleTest = MiniGameTest;

TEST_F(PineappleTest, IsPlayedToTheClaimScreen)
{
    ExpectPlayable({R"({"Kobbit":6})", R"({"Kobbit":6,"CountKobbits":4})"});
}

TEST_F(PineappleTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(R"({"Kobbit":6})", 2.2f);
}

TEST_F(PineappleTest, ASliceSnapsToASideAndLeavingInTheFinaleEndsTheSlowMotion)
{
    StartWithLevels(R"({"Kobbit":6},{"Kobbit":0})");
    game->Wait(3.0f);
    const Ref<PineappleSliceObject> slice = FindComponent<PineappleObject>()->slices[1];
    const int side = slice->GetSide();
    const Vec2 middle = look::OnScreen(slice->Object().GetInChildren<PineappleSliceTrigger>()->Object());
    game->Drag(middle, middle - Vec2{0.2f, 0.0f}, 0.3f);
    game->Wait(0.4f);
    // Six sides lie 60 degrees apart, so side 5 wraps to 0. The remainder measures from the
    // nearest multiple of 60, and 359.99 gives -0.01.
    EXPECT_EQ(slice->GetSide(), (side + 1) % 6);
    EXPECT_NEAR(std::remainder(slice->Object().LocalEuler().y, 60.0f), 0.0f, 0.01f);

    // Short turns let the loop stop while the slow motion still lasts.
    for (int turn = 0; turn < 100 && frame::TimeScale() == 1.0f; ++turn)
        PlayLevel(*game, 0.1f);
    ASSERT_EQ(frame::TimeScale(), 0.25f);
    PressDebugNext();
    ASSERT_FALSE(FindComponent<PineappleObject>());
    EXPECT_EQ(frame::TimeScale(), 1.0f);
}
} // namespace
