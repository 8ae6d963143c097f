#include "support/game_test.hpp"

#include "engine/audio/audio.hpp"
#include "engine/platform/prefs.hpp"
#include "slicer/body/slice_gameplay_controller.hpp"
#include "slicer/track/chunk_design.hpp"
#include "slicer/track/chunk_editor_tools.hpp"
#include "slicer/track/slice_objects_builder.hpp"

#include <fmt/core.h>

namespace
{
using testing::Contains;
using testing::ElementsAre;

std::string Track(const std::string& chunks, int finish = 0, int kind = LEVEL_SAW_SLICE)
{
    return fmt::format(
        R"({{"Kobbit":{},"sawSliceMechanic":{{"kobbitTypes":[],"levelChunks":[{}],"sliceFinishType":{}}}}})", kind,
        chunks, finish);
}

const std::string kShortTrack = Track(R"("ChunkStart","ChunkFinish01")");

class Runner : public GameTest
{
protected:
    static SceneObject& Body() { return FindComponent<SliceGameplayController>()->Object(); }

    // One tap, and no steering.
    bool CoastsToAnEndScreen()
    {
        game->Tap({0.5f, 0.5f});
        return game->WaitUntil([] { return FindObject("SliceFailedLayout") || FindObject("LevelProgressLayout"); },
                               120.0f);
    }
};

class BuiltInRunnerLevel : public Runner, public testing::WithParamInterface<int>
{};

TEST_P(BuiltInRunnerLevel, EndsWithoutSteeringAndIsWonWithIt)
{
    StartAtLevel(GetParam());
    game->Wait(0.6f);
    ASSERT_TRUE(CoastsToAnEndScreen());
    if (FindObject("SliceFailedLayout"))
    {
        ASSERT_TRUE(GoToLevel(*game));
        EXPECT_EQ(PlayLevel(*game, 120.0f), Outcome::Won) << "at z " << Body().Position().z;
    }
}

std::vector<int> RunnerLevels()
{
    std::vector<int> numbers;
    for (int number = 1; number <= 36; ++number)
        if (number < 7 || number % 5 != 2)
            numbers.push_back(number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInRunnerLevel, testing::ValuesIn(RunnerLevels()), testing::PrintToStringParamName());

TEST_F(Runner, TheFirstBoxIsPlayedFromAFreshStartAndItsPrizeSavedOnce)
{
    Configure(R"("showMeta":0)");
    Start();
    const Tally tally = PlayLevels(*game, 5);
    EXPECT_EQ(tally.played, 5);
    EXPECT_EQ(tally.lost, 0);
    EXPECT_TRUE(Shows("LEVEL 6"));
    EXPECT_EQ(prefs::GetInt("ReviewRequestShown"), 1);
    EXPECT_EQ(prefs::GetString("OpenedCharacters"), R"({"data":[{"characterType":0,"count":1}]})");
    EXPECT_THAT(Events(), Contains("level_complete 5").Times(1));
    EXPECT_THAT(Events(), Contains("rew_shown 5 ad_rewarded_claim_character"));
    for (const char* clip : {"explode", "changeIntoBomb", "sliceCrisp1"})
        EXPECT_GT(audio::PlayCount(clip), 0) << clip;
}

TEST_F(Runner, TheBodyKeepsItsSpeedAndFollowsTheFinger)
{
    StartWithLevels(Track(R"("ChunkStart","Chunk00_01","ChunkFinish01")"));
    game->Wait(0.6f);
    game->Down({0.3f, 0.4f});
    game->Wait(1.5f);
    const float z = Body().Position().z;
    game->Wait(2.0f);
    EXPECT_NEAR((Body().Position().z - z) / 2.0f, 4.95f, 0.1f);

    game->MoveTo({0.4f, 0.4f}, 0.1f); // a quarter of the lane
    game->Wait(0.25f);
    EXPECT_NEAR(Body().Position().x, 0.35f, 0.02f);
    game->MoveTo({1.0f, 0.4f}, 0.3f);
    game->Wait(0.3f);
    EXPECT_NEAR(Body().Position().x, 0.7f, 0.02f);
    EXPECT_NEAR(Body().Position().y, 0.5f, 0.03f);
}

TEST_F(Runner, AFailedRunIsReportedAndRetried)
{
    StartWithLevels(Track(R"("ChunkStart","Chunk_Obstacle_3","ChunkFinish01")"));
    game->Wait(0.6f);
    ASSERT_TRUE(CoastsToAnEndScreen());
    EXPECT_EQ(audio::PlayCount("sawHitMetal"), 1);
    ASSERT_TRUE(Press("doneButton"));
    EXPECT_TRUE(Shows("Drag to steer"));
    EXPECT_THAT(Events(), ElementsAre("app_start 0", "level_start 1", "level_fail 1", "level_start 1"));
}

TEST_F(Runner, ASkippedRunStaysFinished)
{
    StartWithLevels(kShortTrack);
    ASSERT_TRUE(Press("skipButton"));
    game->Wait(2.1f);
    const Vec3 rest = Body().Position();
    game->Tap({0.5f, 0.5f}); // the start screen is still fading
    game->Wait(2.5f);
    EXPECT_EQ(Body().Position(), rest);
    EXPECT_EQ(look::FindByClass("DeactivateAfterTime").size(), 2u * 15u); // one rain, halved on the blade
    EXPECT_TRUE(Shows("20%"));
}

TEST_F(Runner, WithTheMetaGameOffARunFillsItsKobbitOrNone)
{
    StartWithLevels(kShortTrack + R"(,{"Kobbit":0},)" + kShortTrack, R"("metaEnabled":false)");
    ASSERT_EQ(PlayLevel(*game, 30.0f), Outcome::Won);
    EXPECT_TRUE(Shows("Play"));
    EXPECT_TRUE(Shows("100%"));
    ASSERT_TRUE(Press("doneButton"));
    EXPECT_TRUE(Reaches("Banana"));
}

TEST_F(Runner, ARunThatLeadsToNoKobbitGoesOn)
{
    StartWithLevels(R"({"Kobbit":-7})", R"("metaEnabled":false)");
    EXPECT_EQ(PlayLevels(*game, 1).played, 1);
}

TEST_F(Runner, BoxesCountOnAfterTheListWraps)
{
    Store(R"({"CurrentLevel":0,"UserLevel":37,"ReviewRequestShown":1})");
    StartWithLevels(kShortTrack);
    ASSERT_EQ(PlayLevel(*game, 30.0f), Outcome::Won);
    EXPECT_TRUE(Shows("level 38"));
    EXPECT_TRUE(Shows("60%"));
}

struct OddRun
{
    const char* name;
    std::string level;
    std::string settings;
    int errors = 0;
};

class OddRunner : public Runner, public testing::WithParamInterface<OddRun>
{};

TEST_P(OddRunner, IsStillWon)
{
    StartWithLevels(GetParam().level, GetParam().settings);
    EXPECT_EQ(PlayLevel(*game, 200.0f), Outcome::Won);
    EXPECT_EQ(Logged("fallback track"), GetParam().errors);
    EXPECT_TRUE(std::isfinite(Length(Body().Position())));
    game->Wait(6.0f);
    EXPECT_FALSE(FindObject("SliceFailedLayout"));
}

const char* const kRamp = R"("ChunkStart","ChunkSpringboard01")";

INSTANTIATE_TEST_SUITE_P(
    All, OddRunner,
    testing::Values(
        OddRun{"NoChunks", Track(""), "", 1},
        OddRun{"UnknownChunk", Track(R"("ChunkStart","../ChunkFinish01","ChunkFinish01")"), "", 1},
        OddRun{"NoFinish", Track(R"("ChunkStart","Chunk02")"), "", 1},
        OddRun{"BombWithoutRamp", Track(R"("ChunkStart","ChunkFinish01")", 1)},
        OddRun{"UnknownFinishOnARamp", Track(kRamp, 7)},
        OddRun{"Zeroes", Track(kRamp, 1, LEVEL_ROLLER),
               R"("fixedTimeStep":0,"sensitivityMultiplier":0,"sawSpeedMultiplier":0,"sawFinishSpeedMultiplier":0)"},
        OddRun{"Extremes", Track(kRamp, 1),
               R"("fixedTimeStep":1e9,"sawSpeedMultiplier":1e30,"sawFinishSpeedMultiplier":1e30)"}),
    [](const auto& run) { return run.param.name; });

TEST_F(Runner, EveryChunkIsAsLongAsItsDesignAndCentred)
{
    StartWithLevels(kShortTrack);
    auto& generator = SceneObject::Create("Editor").Add<SliceChunksEditorGenerator>();
    generator.objectsHolder = generator.Object();
    generator.Object().SetLocalPosition({100.0f, 0.0f, 0.0f});
    EXPECT_EQ(ChunkDesigns().size(), 50u);
    for (const ChunkDesign& design : ChunkDesigns())
    {
        generator.finishChunks = {std::string(design.name)};
        generator.GenerateChunks();
        Bounds extent;
        SliceObjectsBuilder::GetChunkBottomPoint(*generator.Object().Children().back(), extent.min, extent.max);
        EXPECT_NEAR(extent.min.z, 7.5f, 0.01f) << generator.strChunks;
        EXPECT_NEAR(extent.max.z, 7.5f + float(design.length), 0.01f) << generator.strChunks;
        game->Step();
    }
}
} // namespace
