/*
 * Follows the game from launch through its state changes, checking which scene is active, which
 * modules exist and what was logged. State requests take effect in later frames, so the tests send
 * them and then wait before they look. The last two tests check how progress is worked out from
 * the list of levels and how the loading overlay behaves on its own.
 */
#include "game/start_up.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/game_progress.hpp"
#include "app/services/ads_mediation.hpp"
#include "app/services/publisher_kit_service.hpp"
#include "app/slice_game_variables.hpp"
#include "core/game_state_events.hpp"
#include "core/global_manager.hpp"
#include "core/input/input_module.hpp"
#include "core/logger.hpp"
#include "engine/frame.hpp"
#include "engine/scene/scenes.hpp"
#include "game/game_process_module.hpp"
#include "menus/loader_simulation.hpp"
#include "support/game_test.hpp"

namespace
{
constexpr int kBananaLevel = 7;

class StartUpTest : public GameTest
{
protected:
    static LevelsData& Levels() { return Modules::DataModule->levelsData; }

    static void LoadCurrentLevel() { GameLevelLoader::LoadGameLevel(Levels().CurrentRecord(), false); }
};
} // namespace

TEST_F(StartUpTest, AFirstRunShowsTheLoaderAndEntersTheFirstLevel)
{
    Launch();
    ASSERT_TRUE(Shows("Kobbits"));
    EXPECT_EQ(scenes::ActiveName(), "Loader");

    // One second is far less than the five that the bar takes by itself in the next test, so here
    // the finished kit must have ended the loading.
    ASSERT_TRUE(Reaches("SliceScene", 1.0f));
    EXPECT_EQ(Logged("Kit initialized"), 1);
    EXPECT_TRUE(PublisherKitService::IsLoaded());
    EXPECT_FALSE(SliceGameVariables::IsRollerMode());
}

TEST_F(StartUpTest, WithoutTheSdkLayerTheGameStartsWhenTheBarIsFull)
{
    Launch();
    // Stopping the routines right after the launch keeps the kit from ever being initialized,
    // which leaves the full bar as the only way on.
    Corvanel::instance->StopAllRoutines();
    ASSERT_TRUE(Reaches("SliceScene"));
    EXPECT_NEAR(frame::Time(), 5.0f, 0.1f);
    EXPECT_EQ(Logged("Kit initialized"), 0);
    EXPECT_FALSE(PublisherKitService::IsLoaded());
}

TEST_F(StartUpTest, TheSplashStatePassesOnToGameplayAndStartsNothingTwice)
{
    StartAtLevel(kBananaLevel);
    GameStateEvents::SendEnterSplashStateEvent();
    game->Wait(1.0f);

    EXPECT_EQ(scenes::ActiveName(), "Banana");
    EXPECT_TRUE(GlobalManager::GetModule<GameProcessModule>());
    // The splash state is entered a second time here, so a repeated set-up would show as two of a
    // kind.
    EXPECT_EQ(FindComponents<GameMainModule>().size(), 1u);
    EXPECT_EQ(FindComponents<AudioManager>().size(), 1u);
    EXPECT_EQ(FindComponents<AdsMediation>().size(), 1u);
}

TEST_F(StartUpTest, OnlyAReloadRestartsTheCurrentStateAndItUnpausesTheInput)
{
    // Counts presses only; the other two callbacks are there because the interface asks for them.
    struct Follower final : Referable, IPointerListener
    {
        void PointerDown(Vec2) override { ++presses; }

        void PointerStay(Vec2) override {}

        void PointerUp(Vec2) override {}

        int presses = 0;
    } follower;

    StartAtLevel(kBananaLevel);
    // The reference turns empty when its module is destroyed. It thus tells a module that was
    // kept, as after the repeated gameplay event, from a new one that took its place after the
    // reload.
    const Ref<GameProcessModule> first = GlobalManager::GetModule<GameProcessModule>();
    GameStateEvents::SendEnterGameplayStateEvent();
    game->Wait(0.1f);
    EXPECT_TRUE(first);

    Modules::InputModule->AddPointerListener(follower, "follower");
    // The tap below is heard only if the reload lifts this pause. The follower itself has to stay
    // registered through the reload.
    Modules::InputModule->SetPauseState(true);
    LoadCurrentLevel();
    game->Wait(0.1f);
    game->Tap({0.5f, 0.5f});
    EXPECT_FALSE(first);
    EXPECT_TRUE(GlobalManager::GetModule<GameProcessModule>());
    EXPECT_EQ(follower.presses, 1);
}

TEST_F(StartUpTest, OfSeveralRequestsInOneFrameTheLatestWins)
{
    StartAtLevel(kBananaLevel);
    ChannelLogger::SetChannel(LoggerChannels::CHANNEL_INITIALIZATION, true);
    // Three requests go out before a frame runs. Only the last may load a scene, so the log must
    // hold one load and one new module, not three or a mixture.
    GameStateEvents::SendEnterSawSlicerStateEvent();
    GameStateEvents::SendEnterMetaGameStateEvent();
    LoadCurrentLevel();
    game->Wait(0.5f);

    EXPECT_EQ(scenes::ActiveName(), "Banana");
    EXPECT_EQ(Logged("Scene Loaded: "), 1);
    EXPECT_EQ(Logged("GameProcessModule initialized"), 1);
}

TEST_F(StartUpTest, TheLevelAfterTheLastIsTheFirst)
{
    StartAtLevel(37);
    Modules::GameProgressModule->LoadNextLevel();
    ASSERT_TRUE(Reaches("SliceScene"));

    EXPECT_EQ(Levels().CurrentLevel(), 0);
    // The index into the list wraps to 0, while the level shown to the user goes on counting and
    // stays at 37.
    EXPECT_EQ(Levels().UserLevel(), 37);
    EXPECT_THAT(Events(), testing::Contains(testing::StartsWith("level_complete 37")).Times(1));
}

TEST_F(StartUpTest, ARunnerLevelKnowsItsPlaceInItsRun)
{
    StartAtLevel(kBananaLevel);
    // The runner levels, saw or roller, form three runs here: index 0 before the corn, 2 to 4
    // before the broccoli, and 6 at the end.
    Levels().levels = {{.Kobbit = LEVEL_SAW_SLICE}, {.Kobbit = KOBBIT_CORN},  {.Kobbit = LEVEL_ROLLER},
                       {.Kobbit = LEVEL_SAW_SLICE}, {.Kobbit = LEVEL_ROLLER}, {.Kobbit = KOBBIT_BROCCOLI},
                       {.Kobbit = LEVEL_ROLLER}};
    const auto progressAt = [](int index) {
        Levels().SetCurrentLevel(index);
        const ProgressElement progress = Modules::GameProgressModule->GetSliceProgress();
        // The three numbers are the kobbit that the run leads to, the length of the run and the
        // place in it counted from 1. Index 3 is second in the run 2, 3, 4 and gives broccoli, 3,
        // 2. A kobbit level has no run and gives -1, 0, 1; the last run leads to no kobbit and
        // gives -1, 1, 1.
        return std::array<int, 3>{progress.KobbitType, progress.ProgressPoints, progress.CurrentProgress};
    };
    EXPECT_THAT(progressAt(0), testing::ElementsAre(KOBBIT_CORN, 1, 1));
    EXPECT_THAT(progressAt(1), testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(progressAt(3), testing::ElementsAre(KOBBIT_BROCCOLI, 3, 2));
    EXPECT_THAT(progressAt(6), testing::ElementsAre(-1, 1, 1));
}

TEST_F(StartUpTest, TheLoadingOverlayWakesHiddenFillsItsBarAndDiesWithItsScene)
{
    StartBare([] { BuildLoaderSimulation(); });
    scenes::Register("Next", [] {});
    // The overlay exists from the start but must stay unseen until it is made active.
    EXPECT_FALSE(Shows("Kobbits", 0.1f));

    LoaderSimulation::Instance->SetActive(true);
    EXPECT_TRUE(Shows("Kobbits", 0.1f));
    game->Wait(3.1f);
    EXPECT_EQ(LoaderSimulation::Instance->_slider->Value(), 1.0f);

    scenes::Load("Next");
    ASSERT_TRUE(Reaches("Next"));
    // Instance is a reference that empties itself when the old scene takes the overlay along.
    EXPECT_FALSE(LoaderSimulation::Instance);
}
