/*
 * Plays the banana level and measures how far a pull opens a leaf. StartWith sets up the level and
 * Pull makes one slow stroke, after which Opening reads the animation of a leaf, from shut at 0
 * towards open. The leaves open one after another, so the tests tell by the index which leaf a
 * stroke has reached.
 */
#include "support/mini_game_test.hpp"

#include "kobbits/banana/banana_object.hpp"

namespace
{
class BananaTest : public MiniGameTest
{
protected:
    void StartWith(int bananas)
    {
        StartWithLevels(R"({"Kobbit":0,"CountKobbits":)" + std::to_string(bananas) + "}");
        ASSERT_TRUE(Shows("Peel a banana"));
        game->Wait(1.0f);
    }

    float Opening(int leaf) const { return FindComponent<BananaObject>()->bananaLeafsAnimator->NormalizedTime(leaf); }

    // Rests before it lifts, so that no flick follows.
    void Pull(Vec2 from, float down)
    {
        game->Down(from);
        game->MoveTo(from - Vec2{0.0f, down}, 0.3f);
        game->Wait(0.1f);
        game->Up();
        game->Wait(1.5f);
    }
};

TEST_F(BananaTest, IsPlayedToTheClaimScreen)
{
    ExpectPlayable({R"({"Kobbit":0,"CountKobbits":1,"claimType":1})", R"({"Kobbit":0,"CountKobbits":3})"});
}

TEST_F(BananaTest, LevelSevenPlaysFromTheRunnerBeforeItToTheRunnerAfterIt)
{
    StartAtLevel(6);
    ASSERT_EQ(PlayLevels(*game, 1).played, 1);
    ASSERT_TRUE(Shows("Peel a banana"));
    EXPECT_TRUE(look::ShowsText("LEVEL 7"));
    EXPECT_EQ(FindComponents<BananaObject>().size(), 3u);
    ASSERT_EQ(PlayLevels(*game, 1).played, 1);
    EXPECT_TRUE(Reaches("SliceScene"));
}

TEST_F(BananaTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(R"({"Kobbit":0,"CountKobbits":3})", 7.0f);
}

TEST_F(BananaTest, OnlyADownwardDragOffTheButtonsOpensALeafAndTheLastIsStiffer)
{
    StartWith(2);
    // None of the three may move a leaf: a tap, a stroke upwards from 0.3 to 0.7, and a downward
    // one that starts on a button.
    game->Tap({0.5f, 0.5f});
    Pull({0.5f, 0.3f}, -0.4f);
    Pull(*look::Reach("settingsButton"), 0.4f);
    EXPECT_EQ(Opening(0), 0.0f);

    // A quarter of the screen opens an ordinary leaf by half, but the fifth, pulled just as far
    // below, by only 0.35.
    Pull({0.5f, 0.7f}, 0.25f);
    EXPECT_NEAR(Opening(0), 0.5f, 0.01f);
    // One pull works on one leaf and carries nothing over, so these four finish leaves 0 to 3
    // although the first was already half open.
    for (int leaf = 0; leaf < 4; ++leaf)
        Pull({0.5f, 0.7f}, 0.45f);
    Pull({0.5f, 0.7f}, 0.25f);
    EXPECT_NEAR(Opening(4), 0.35f, 0.01f);
    // The bar counts finished leaves only: 4 out of 5 leaves on each of 2 bananas.
    EXPECT_EQ(look::Sliders().front()->Value(), 4.0f);
    EXPECT_EQ(look::Sliders().front()->MaxValue(), 10.0f);
}

TEST_F(BananaTest, AFlickFinishesItsOwnLeafAndLeavesTheNextShut)
{
    StartWith(1);
    game->Drag({0.5f, 0.7f}, {0.5f, 0.5f}, 0.1f);
    // The finger alone opens less than 0.6; the rest has to come from the flick after the release.
    EXPECT_LT(Opening(0), 0.6f);
    game->Wait(3.0f);
    EXPECT_NEAR(Opening(0), BananaObject::kOpen, 0.01f);
    EXPECT_EQ(Opening(1), 0.0f);
}
} // namespace
