/*
 * Plays the squeezing game from level records built out of JSON pieces: odd records must still
 * reach the claim screen, leaving midway must be clean, and the glass must carry on after a short
 * press but start again after an overflow. Level wraps glasses and each glass wraps layers, so the
 * two helpers are nested.
 */
#include "support/mini_game_test.hpp"

#include "engine/audio/audio.hpp"
#include "level/squeeze/squeeze_it.hpp"

namespace
{
using SqueezeTest = MiniGameTest;

std::string Level(const std::string& glasses)
{
    return R"({"Kobbit":-3,"squeezeItMechanic":{"SqueezeGlassesInfos":[)" + glasses + "]}}";
}

std::string Layers(const std::string& layers)
{
    // Level(Layers("{}")) gives one glass with one layer that leaves its fields to the defaults.
    return R"({"SqueezeKobbitsInfos":[)" + layers + "]}";
}

TEST_F(SqueezeTest, AnyRecordIsPlayedToTheClaimScreen)
{
    ExpectPlayable({Level(Layers(R"({"Kobbit":4,"Amount":0.5},{})") + "," + Layers("") + "," +
                          Layers(R"({"Kobbit":19,"Amount":1})")),
                    Level("{}," + Layers(R"({"Kobbit":77},{"Amount":0},{"Amount":0.9},{"Amount":0.9},{"Amount":0.1})")),
                    Level(Layers(R"({"Amount":5})")), R"({"Kobbit":-3})", Level(Layers("{}"))});
    EXPECT_TRUE(Logged("too little room"));
}

TEST_F(SqueezeTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(Level(Layers("{}")), 4.0f);
}

TEST_F(SqueezeTest, AShortSqueezeGoesOnAndAnOverflowIsReplayed)
{
    StartWithLevels(Level(Layers("{}")));
    ASSERT_TRUE(Shows("Tap And Hold"));
    // The last two seconds let the release take effect before anything is checked.
    const auto hold = [&](float seconds) {
        game->Down({0.5f, 0.45f});
        game->Wait(seconds);
        game->Up();
        game->Wait(2.0f);
    };
    hold(1.5f);
    EXPECT_GT(FindComponent<Glass>()->Amount(), 0.0f);
    // A timeout this short shows that the level is still open after the release.
    EXPECT_EQ(PlayLevel(*game, 0.05f), Outcome::Timeout);

    hold(12.0f);
    ASSERT_TRUE(Opens("ResetLevelLayout"));
    ASSERT_TRUE(Press("resetButton"));
    game->Wait(2.0f);
    EXPECT_EQ(FindComponent<Glass>()->Amount(), 0.0f);
    constexpr const char* kClaps[] = {"handClap1", "handClap2", "handClap3", "handClap4"};
    std::vector<int> before; // the counts last for the whole process
    for (const char* clap : kClaps)
        before.push_back(audio::PlayCount(clap));
    EXPECT_EQ(PlayLevel(*game, 30.0f), Outcome::Won);

    game->Wait(4.0f);
    for (std::size_t i = 0; i < std::size(kClaps); ++i)
        EXPECT_EQ(audio::PlayCount(kClaps[i]) - before[i], 1) << kClaps[i];
}
} // namespace
