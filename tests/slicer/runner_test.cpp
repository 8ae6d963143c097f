/*
 * Runs the slicing levels from start to end screen, both the built-in ones and small tracks
 * written as JSON by Track. A test configures its levels, starts the game, taps to set the body
 * moving and then watches the body, the end screens, the event log or the sounds. PlayLevel steers
 * and reports an outcome, while CoastsToAnEndScreen taps once and lets the run end as it may.
 * Reload starts a run again and is used to show that nothing of the old one leaks into the new.
 */
#include "support/game_test.hpp"

#include "app/audio/sounds.hpp"
#include "core/game_state_events.hpp"
#include "engine/audio/audio.hpp"
#include "engine/frame.hpp"
#include "engine/platform/prefs.hpp"
#include "slicer/body/slice_finish_controller.hpp"
#include "slicer/body/slice_gameplay_controller.hpp"
#include "slicer/screens/slice_debug_menu_layout.hpp"
#include "slicer/track/chunk_design.hpp"
#include "slicer/track/chunk_editor_tools.hpp"
#include "slicer/track/slice_objects_builder.hpp"

#include <fmt/core.h>

#include <set>

namespace
{
using testing::Contains;
using testing::ElementsAre;

// The chunks are pasted in as they are, so callers pass names with their quotes and commas.
// Doubled braces are how fmt writes a single one. An empty text gives an empty levelChunks list.
std::string Track(const std::string& chunks, int finish = 0, int kind = LEVEL_SAW_SLICE)
{
    return fmt::format(
        R"({{"Kobbit":{},"sawSliceMechanic":{{"kobbitTypes":[],"levelChunks":[{}],"sliceFinishType":{}}}}})", kind,
        chunks, finish);
}

// Has no finish chunk: here the springboard leads to the end, and the finish type selects which
// one.
const char* const kRamp = R"("ChunkStart","ChunkSpringboard01")";
const std::string kShortTrack = Track(R"("ChunkStart","ChunkFinish01")");

class Runner : public GameTest
{
protected:
    // Looks the body up on each call, as a reload replaces it. There must be one in the scene.
    static SceneObject& Body() { return FindComponent<SliceGameplayController>()->Object(); }

    void Reload()
    {
        // This reference turns false once the old body is destroyed. Waiting for the start screen
        // alone could succeed on the run that is being left.
        const Ref<SceneObject> body = Body();
        GameStateEvents::SendReloadStateEvent();
        ASSERT_TRUE(game->WaitUntil([&] { return !body && FindObject("SliceStartLayout"); }));
    }

    // One tap, and no steering.
    bool CoastsToAnEndScreen()
    {
        game->Tap({0.5f, 0.5f});
        // Either end will do, since an unsteered run may fail or succeed.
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
    // The first run only has to end. The second starts from a reload of the same level and has to
    // be won; the z in the message tells how far it got.
    ASSERT_TRUE(CoastsToAnEndScreen());
    Reload();
    EXPECT_EQ(PlayLevel(*game, 120.0f), Outcome::Won) << "at z " << Body().Position().z;
}

std::vector<int> RunnerLevels()
{
    std::vector<int> numbers;
    // Leaves out 7, 12, 17, 22, 27 and 32, the numbers from 7 on with remainder 2 when divided by
    // 5. That makes 30 levels; number 2 stays in.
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
    // Exactly once: a second report of the same win would fail here.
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
    // The distance of two seconds is halved to get units per second. The wait before it keeps the
    // start of the run out of the measure.
    EXPECT_NEAR((Body().Position().z - z) / 2.0f, 4.95f, 0.1f);

    game->MoveTo({0.4f, 0.4f}, 0.1f); // a quarter of the lane
    game->Wait(0.25f);
    // A tenth of the screen moves the body 0.35. The next move of 0.6 would add 2.1, but the body
    // stops at 0.7, the edge of the lane.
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
    // The failed run must hit the metal once, not again on later frames of the same contact.
    EXPECT_EQ(audio::PlayCount("sawHitMetal"), 1);
    ASSERT_TRUE(Press("doneButton"));
    EXPECT_TRUE(Shows("Drag to steer"));
    // The whole log in order, so a doubled or missing report fails too. The second level_start has
    // the same number because the level is retried.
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
    // Compared exactly: the tap must not set a finished run moving again.
    EXPECT_EQ(Body().Position(), rest);
    EXPECT_EQ(look::FindByClass("DeactivateAfterTime").size(), 2u * 15u); // one rain, halved on the blade
    EXPECT_TRUE(Shows("20%"));
}

TEST_F(Runner, TheSpringboardCountsOnceAndTheFirstEndWins)
{
    StartWithLevels(Track(kRamp, FINISH_BOMB));
    // Makes a bare object that reports a touch as if the body had run into it, so the order of
    // touches doesn't depend on the physics. Neither flag set stands for a springboard.
    const auto touch = [](bool isObstacle, bool lastStep) {
        auto& finish = SceneObject::Create("Touched").Add<SliceFinishObject>();
        finish.isObstacle = isObstacle;
        finish.lastStep = lastStep;
        finish.SendCompleteEvent();
    };
    game->Wait(0.6f);
    game->Tap({0.5f, 0.5f});
    ASSERT_TRUE(Shows("Tap and hold!"));
    touch(false, false);
    // The body has already taken the ramp of the track, so this further touch must not add a
    // second controller.
    EXPECT_EQ(FindComponents<FinishMoveController>().size(), 1u);

    ASSERT_TRUE(game->WaitUntil([] { return FindComponent<SliceGameplayController>()->HasEnded(); }));
    // Both arrive after the end: an obstacle must not turn the win into a failure, and another
    // last step must not pay again.
    touch(true, false);
    touch(false, true);
    ASSERT_TRUE(Shows("20%"));
    EXPECT_FALSE(FindObject("SliceFailedLayout"));
    EXPECT_EQ(audio::PlayCount("popcornPopClip"), 15); // one prize
}

TEST_F(Runner, LeavingDuringTheFinishBringsNoEndScreenIntoTheNextRun)
{
    StartWithLevels(kShortTrack);
    game->Wait(0.6f);
    game->Tap({0.5f, 0.5f});
    // Leaves in the gap between the end of the run and its end screen. A screen still waiting to
    // open would show up within the four seconds below.
    ASSERT_TRUE(game->WaitUntil([] { return FindComponent<SliceGameplayController>()->HasEnded(); }));
    Reload();
    EXPECT_FALSE(Opens("LevelProgressLayout", 4.0f));
}

TEST_F(Runner, TheSawIsHeardOnlyWhileItRunsAndSoundIsOn)
{
    StartWithLevels(Track(R"("ChunkStart","Chunk00_01","ChunkFinish01")"));
    // True if at least one recorded sample is louder than 0.001, so it hears any sound, not just
    // the saw.
    const auto isHeard = [this](float seconds) {
        game->Wait(0.2f); // for what is fading
        audio::StartRecording();
        game->Wait(seconds);
        return std::ranges::any_of(audio::StopRecording(), [](float sample) { return std::abs(sample) > 0.001f; });
    };
    game->Wait(0.6f);
    EXPECT_FALSE(isHeard(0.3f));
    game->Tap({0.5f, 0.5f});
    EXPECT_TRUE(isHeard(0.3f));
    EXPECT_EQ(look::FindByClass("DeactivateAfterTime").size(), 0u); // so that was no cut
    Sounds::SetOn(false);
    EXPECT_FALSE(isHeard(3.0f));
    // Pieces were cut during the silent seconds, so the silence came from the switch and not from
    // a lack of things to hear.
    EXPECT_GT(look::FindByClass("DeactivateAfterTime").size(), 0u);
    Sounds::SetOn(true);
    ASSERT_TRUE(Shows("20%"));
    game->Wait(6.0f);
    EXPECT_FALSE(isHeard(1.0f));
}

TEST_F(Runner, ThePoolIsTheLevelsKindsOrElseApplesAndBlueberries)
{
    const auto level = [](const char* kinds) {
        return fmt::format(
            R"({{"Kobbit":-6,"sawSliceMechanic":{{"kobbitTypes":[{}],"levelChunks":["ChunkStart","Chunk02","ChunkFinish"]}}}})",
            kinds);
    };
    // A set holds each kind once and sorted by value, so the order in the expectations is that of
    // the enum, not that of the track.
    const auto kindsOnTrack = [] {
        std::set<KobbitType> kinds;
        for (const Ref<SliceKobbit>& kobbit : FindObject("Track")->GetAllInChildren<SliceKobbit>(Search::All))
            kinds.insert(kobbit->kobbitType);
        return kinds;
    };
    // The first level has one usable kind, 0, next to an unknown 99. The second has only unknown
    // ones and falls back to the two default kinds.
    StartWithLevels(level("0,99") + "," + level("99,-3"));
    EXPECT_THAT(kindsOnTrack(), ElementsAre(KOBBIT_BANANA));
    // Winning the first level is what brings the second track into the scene.
    ASSERT_EQ(PlayLevels(*game, 1).played, 1);
    EXPECT_THAT(kindsOnTrack(), ElementsAre(KOBBIT_BLUEBERRY, KOBBIT_APPLE));
}

TEST_F(Runner, TheDebugPanelSlowsTheGameUntilItClosesOrItsSceneGoes)
{
    StartWithLevels(kShortTrack + "," + kShortTrack);
    auto& menu = *FindObject("SliceMenu")->GetInChildren<SliceDebugMenuLayout>(Search::All);
    menu.OnClickOpenClosePanel();
    // An open panel leaves the game running at a hundredth of its speed.
    EXPECT_FLOAT_EQ(frame::TimeScale(), 0.01f);
    EXPECT_EQ(menu.OnChangeFixedTimeStep(0.01f), "fixedTimeStep = 0.01");
    // The values are indexes and the text counts from one, so 7 reads as 8.
    EXPECT_EQ(menu.OnSwitchCameraMode(7.0f), "Camera Mode: 8");
    EXPECT_EQ(menu.OnChangeSawMode(1.0f), "sawMode: 1");
    EXPECT_TRUE(FindObject("Roller"));
    menu.OnClickOpenClosePanel();
    // The chosen step is still in force after the panel closes.
    EXPECT_FLOAT_EQ(frame::PhysicsStep(), 0.01f);
    game->Wait(0.5f);

    menu.OnClickOpenClosePanel();
    // Index 2 would be a third level, but only two are configured. Index 1 is the second and can
    // be loaded.
    EXPECT_EQ(menu.OnSwitchLevelNum(2.0f), "Level Num: 3\nNULL");
    EXPECT_EQ(menu.OnSwitchLevelNum(1.0f), "Level Num: 2\nLEVEL_SAW_SLICE");
    menu.OnClickLoadLevelButton();
    EXPECT_TRUE(Shows("LEVEL 2"));
    // The level was loaded with the panel open, so leaving the scene has to restore both the time
    // scale and the physics step.
    EXPECT_EQ(frame::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(frame::PhysicsStep(), 0.02f);
}

TEST_F(Runner, TheBodyStaysInViewWhileTheCameraSwingsRoundTheRamp)
{
    // Has to be set before the start. In so narrow a view a body leaves the picture sooner.
    options.size = {432, 960};
    StartWithLevels(Track(kRamp, FINISH_BOMB));
    float nearestEdge = 1.0f;
    game->afterFrame = [&] {
        // Distance to the nearer side edge as a fraction of the width: x = 0.85 gives 0.5 - 0.35 =
        // 0.15, and outside the view it is negative. The smallest value of the whole jump is kept.
        if (FindComponent<SliceGameplayController>()->IsJumping())
            nearestEdge = std::min(nearestEdge, 0.5f - std::abs(look::OnScreen(Body()).x - 0.5f));
    };
    EXPECT_EQ(PlayLevel(*game, 60.0f), Outcome::Won);
    // The callback refers to a local variable, while the game lives on until the fixture is
    // destroyed.
    game->afterFrame = nullptr;
    EXPECT_GT(nearestEdge, 0.1f);
}

TEST_F(Runner, WithTheMetaGameOffARunFillsItsKobbitOrNone)
{
    StartWithLevels(kShortTrack + R"(,{"Kobbit":0},)" + kShortTrack, R"("metaEnabled":false)");
    ASSERT_EQ(PlayLevel(*game, 30.0f), Outcome::Won);
    EXPECT_TRUE(Shows("Play"));
    EXPECT_TRUE(Shows("100%"));
    ASSERT_TRUE(Press("doneButton"));
    // The second tap falls where the button was. The stored level of 1 shows that the two taps
    // moved on by one level, not two.
    game->Tap(game->Finger()); // a double tap skips no level
    EXPECT_TRUE(Reaches("Banana"));
    EXPECT_EQ(prefs::GetInt("UserLevel"), 1);
}

TEST_F(Runner, ARunThatLeadsToNoKobbitGoesOn)
{
    StartWithLevels(R"({"Kobbit":-7})", R"("metaEnabled":false)");
    EXPECT_EQ(PlayLevels(*game, 1).played, 1);
}

TEST_F(Runner, BoxesCountOnAfterTheListWraps)
{
    // The list position and the player's level are stored apart. After this win 38 levels are
    // done: seven boxes of five and three more, which is 60%. Counting by list position would give
    // 20%.
    Store(R"({"CurrentLevel":0,"UserLevel":37,"ReviewRequestShown":1})");
    StartWithLevels(kShortTrack);
    ASSERT_EQ(PlayLevel(*game, 30.0f), Outcome::Won);
    EXPECT_TRUE(Shows("level 38"));
    EXPECT_TRUE(Shows("60%"));
}

// One unusual configuration that must still give a run that can be won. The last field is how
// often the game has to log that it used a fallback track.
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
    // Extreme speeds must not drive the position to infinity or to not-a-number.
    EXPECT_TRUE(std::isfinite(Length(Body().Position())));
    // Time for a late failure to show itself after the win.
    game->Wait(6.0f);
    EXPECT_FALSE(FindObject("SliceFailedLayout"));
}

// The first three can't be built as written and log one fallback each; the others run on their own
// track and log none. The names become test names, so they must be unique and made of letters and
// digits.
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
    // Sideways only, which keeps the chunks away from the running track and leaves the z values
    // measured below unchanged.
    generator.Object().SetLocalPosition({100.0f, 0.0f, 0.0f});
    EXPECT_EQ(ChunkDesigns().size(), 50u);
    for (const ChunkDesign& design : ChunkDesigns())
    {
        generator.finishChunks = {std::string(design.name)};
        generator.GenerateChunks();
        Bounds extent;
        // Fills both corners of the box. The last child is the chunk under test; what precedes it
        // takes up the first 7.5 units, so a design of length 20 has to end at 27.5.
        SliceObjectsBuilder::GetChunkBottomPoint(*generator.Object().Children().back(), extent.min, extent.max);
        EXPECT_NEAR(extent.min.z, 7.5f, 0.01f) << generator.strChunks;
        EXPECT_NEAR(extent.max.z, 7.5f + float(design.length), 0.01f) << generator.strChunks;
        game->Step();
    }
}
} // namespace
