/*
 * Plays the avocado level with scripted drags and taps and checks that it can be finished, left
 * midway and cut as intended.
 */
#include "support/mini_game_test.hpp"

#include "kobbits/avocado/avocado_object.hpp"

namespace
{
using AvocadoTest = MiniGameTest;
constexpr const char* kAvocado = R"({"Kobbit":8})";

TEST_F(AvocadoTest, IsPlayedToTheClaimScreen)
{
    ExpectPlayable({kAvocado});
}

TEST_F(AvocadoTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(kAvocado, 6.5f);
}

TEST_F(AvocadoTest, FiveTapsPopTheSeedWithoutTheBarFallingAndEachPressCutsOneSlice)
{
    StartWithLevels(kAvocado);
    ASSERT_TRUE(Shows("Slice it!"));
    game->Wait(1.0f);
    float bar = 0.0f;
    game->afterFrame = [&] {
        const float now = look::Sliders().front()->Value();
        // exchange stores the new value and returns the one from the frame before, so the bar is
        // compared from frame to frame, with a little room for rounding.
        EXPECT_GE(now, std::exchange(bar, now) - 0.001f);
    };
    game->Drag({0.5f, 0.7f}, {0.5f, 0.28f}, 0.4f);
    ASSERT_TRUE(Shows("Get the seed!"));
    game->Wait(2.2f);
    for (int tap = 0; tap < 5; ++tap)
        game->Tap({0.5f, 0.3f});
    ASSERT_TRUE(Shows("Slice parts!", 1.5f));

    game->Drag({0.5f, 0.48f}, {0.5f, 0.1f}, 0.3f);
    // The callback refers to the local bar, so it has to go before this function ends.
    game->afterFrame = {};
    const Ref<AvocadoObject> avocado = FindComponent<AvocadoObject>();
    // One long stroke over the lower part counts as one slice, however far it goes.
    EXPECT_EQ(avocado->_lowerPart->SlicesCount(), 1);
    EXPECT_EQ(avocado->_upperPart->SlicesCount(), 0);
}
} // namespace
