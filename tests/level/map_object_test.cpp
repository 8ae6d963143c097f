/*
 * Drives the level scene through messages and checks what changes: the level being played, the
 * logged events, the screens, the colours, the camera and the count of bad grains. A test starts
 * with StartWith, which saves the player's data, loads the records and enters the scene, and then
 * uses Send, which waits for the reaction before returning. Most results are read from shared
 * objects such as the data module or the switcher's instance.
 */
#include "support/game_test.hpp"

#include "app/data/data_module.hpp"
#include "core/messenger.hpp"
#include "core/modules.hpp"
#include "level/camera_object.hpp"
#include "level/color_scheme_switcher.hpp"
#include "level/map_object.hpp"

namespace
{
class LevelScene : public GameTest
{
protected:
    void StartWith(const std::string& records, const std::string& otherFields = "")
    {
        Store(R"({"ReviewRequestShown":1,"CharsDatabaseVersion":1})");
        StartWithLevels(records, otherFields);
        // A failed assertion here only leaves this helper; the test that called it goes on.
        ASSERT_TRUE(GoToLevel(*game));
    }

    template <class Message>
    void Send()
    {
        Messenger::Send<Message>();
        game->Wait(2.0f);
    }

    // Which entry of the list the one live mini-game is playing.
    static long Playing()
    {
        const auto games = FindComponents<BaseFruit>();
        // levelInfo points into the levels vector, so the distance from its start is the index.
        // With no live game, or more than one, the result is -1.
        return games.size() == 1 ? games.front()->levelInfo - Modules::DataModule->levelsData.levels.data() : -1;
    }
};
} // namespace

TEST_F(LevelScene, MovesThroughTheListWithOneMiniGameAtATime)
{
    StartWith(R"({"Kobbit":0},{"Kobbit":0})");
    // Entry 0 has nothing before it, so it is played again.
    Send<LoadPreviousLevelMessage>();
    EXPECT_EQ(Playing(), 0);
    Send<LoadNextLevelMessage>();
    EXPECT_EQ(Playing(), 1);
    Send<ReplayLevelMessage>();
    EXPECT_EQ(Playing(), 1);
    // Going on from the last entry wraps to the first, while the user's level keeps counting:
    // level 3 plays entry 0.
    Send<LoadNextLevelMessage>();
    EXPECT_EQ(Playing(), 0);

    const Ref<BaseFruit> live = FindComponent<BaseFruit>();
    Send<NextLevelMessage>();
    // This message counts the level as complete but leaves its game alive, so the events end with
    // "level_complete 3" and no further start.
    EXPECT_TRUE(live);
    EXPECT_EQ(Modules::DataModule->levelsData.UserLevel(), 3);

    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("level_"); });
    EXPECT_THAT(events, testing::ElementsAre("level_start 1", "level_start 1", "level_complete 1", "level_start 2",
                                             "level_start 2", "level_complete 2", "level_start 3", "level_complete 3"));
}

TEST_F(LevelScene, ACollectedLevelTakesNoMoreMessages)
{
    StartWith(R"({"Kobbit":0})");
    Send<CollectKobbitMessage>();
    // The first message has already collected the level. The log line must therefore appear once,
    // and the later messages must not bring up the claim screen.
    Send<CollectKobbitMessage>();
    Send<PlayBonusStageMessage>();
    Send<LevelCompleteMessage>();
    EXPECT_EQ(Logged("Current level: 1 LevelToBox: 5"), 1);
    EXPECT_FALSE(FindObject("ClaimKobbitLayout"));
    EXPECT_TRUE(FindObject("LevelProgressLayout"));
}

TEST_F(LevelScene, AKindThatNoGamePlaysIsReportedAndPassed)
{
    StartWith(R"({"Kobbit":0})");
    // With the list emptied, replaying finds no game for the kind, and the level goes straight to
    // the claim screen.
    FindComponent<MapObject>()->kobbits.clear();
    Send<ReplayLevelMessage>();
    EXPECT_EQ(Logged("No mini-game plays KOBBIT_BANANA"), 1);
    EXPECT_TRUE(Opens("ClaimKobbitLayout"));
}

TEST_F(LevelScene, EachLevelRepaintsTheSharedMaterialsAndTheBackground)
{
    StartWith(R"({"Kobbit":0,"ColorScheme":7},{"Kobbit":0,"ColorScheme":-1},{"Kobbit":0,"ColorScheme":1})",
              R"("backColorFirst":"3","backColorQueue":"99,5")");
    const ColorSchemeSwitcher& switcher = *ColorSchemeSwitcher::Instance;
    const auto expectLook = [&](int scheme, int background) {
        constexpr KobbitMaterial kSkin = KobbitMaterial::bananaSkin;
        EXPECT_NEAR(SharedMaterial(kSkin)->diffuse.g, switcher.colorSchemes[scheme][int(kSkin)].diffuse.g, 1e-4f);
        EXPECT_NEAR(Camera::Main()->sky->diffuse.g, switcher._materialVariants[background].diffuse.g, 1e-4f);
    };
    // Values outside the range are held to its ends: scheme 7 looks like 2, -1 like 0, and
    // background 99 like 11. With IsOverrided set, the scheme still follows the record, but the
    // background stays at 11 although the queue goes on with 5.
    expectLook(2, 3);
    Send<LoadNextLevelMessage>();
    expectLook(0, 11);
    ColorSchemeSwitcher::IsOverrided = true;
    Send<LoadNextLevelMessage>();
    expectLook(1, 11);
}

TEST_F(LevelScene, TheCameraHoldsAFixedPoseUntilItIsReverted)
{
    StartWith(R"({"Kobbit":0})");
    CameraObject& camera = *CameraObject::Instance;
    const Vec3 fixed{1.0f, 2.0f, 3.0f};
    camera.SetNewOriginalPosition(fixed, {40.0f, 0.0f, 0.0f}, 30.0f);
    // While the pose is fixed this must not move the camera at all, hence the exact comparison.
    camera.SetDistance(6.9f, 0.5f);
    game->Wait(1.0f);
    EXPECT_EQ(camera.Object().Position(), fixed);

    camera.RevertOriginalPositions();
    camera.UpdateKobbit(KOBBIT_CORN);
    camera.Shake(0.5f, 0.5f);
    // Long enough for the shake to die out and the camera to reach the corn's pose. The upright
    // axis and the 60 degree view show that neither the shake nor the fixed pose's 30 is left
    // over.
    game->Wait(5.0f);
    EXPECT_LT(Distance(camera.Object().Position(), Vec3{0.0f, 1.84f, -7.22f}), 0.001f);
    EXPECT_EQ(camera.Object().Up(), kUp);
    EXPECT_EQ(camera.camera->fieldOfView, 60.0f);
}

TEST_F(LevelScene, TheFirstValidRuleCountsTheBadGrains)
{
    StartWith(R"({"Kobbit":0})");
    // Rules are tried in order and unusable ones are passed over. Groups {2, 6} win over the pairs
    // and give 6; {4, 6} does not count, so the pairs give 3 although a removal of 5 follows; zero
    // pairs do not count either, so the removal gives 5. Where no rule is usable the count is 0.
    const std::pair<LevelInfo, int> cases[] = {
        {{}, 0},
        {{.matchGroupMechanic = GrainGroups{2, 6}, .match2Mechanic = Match2Mechanic{3}}, 6},
        {{.matchGroupMechanic = GrainGroups{4, 6},
          .match2Mechanic = Match2Mechanic{3},
          .removeBadMechanic = RemoveBadMechanic{5}},
         3},
        {{.match2Mechanic = Match2Mechanic{0},
          .removeBadMechanic = RemoveBadMechanic{5},
          .turnMechanic = TurnMechanic{2}},
         5},
        {{.turnMechanic = TurnMechanic{2}, .blastMechanic = GrainGroups{1, 9}}, 2},
        {{.blastMechanic = GrainGroups{1, 9}}, 9},
        {{.blastMechanic = GrainGroups{1, 10}}, 0},
    };
    // The cases overwrite the entry that the running game points to, so no new level has to be
    // loaded for them.
    BaseFruit& fruit = *FindComponent<BaseFruit>();
    for (const auto& [level, bads] : cases)
    {
        *fruit.levelInfo = level;
        EXPECT_EQ(fruit.CountBads(), bads);
    }
}
