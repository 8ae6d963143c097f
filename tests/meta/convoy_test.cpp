/*
 * Plays the convoy ride through touches and waits on the game's own clock, then compares what the
 * scene shows with the stored collection. Most cases begin with Visit; the prize case splits it
 * into StartWith and Enter, because the prize has to be announced between the two. Progress is
 * read as the x of the front car, which grows along the track, and RideToBlock brings the ride to
 * its next stop. The bubble, block and restart cases share one pattern: touch, watch the ad, then
 * look at cars, positions and amounts.
 */
#include "app/audio/sounds.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "art/sounds/ride_clips.hpp"
#include "core/messenger.hpp"
#include "engine/scene/scenes.hpp"
#include "meta/convoy/audio_meta.hpp"
#include "meta/convoy/camera_meta.hpp"
#include "meta_test.hpp"

namespace
{
using Objects = DataObjectsCalculator;

constexpr int kPiece = 150; // way points

int PoseOf(const CharacterMover& car)
{
    return car.Object().GetInChildren<Character>()->_animator->GetInt("State");
}
} // namespace

TEST_F(MetaTest, TheTrackGrowsWithTheRailsWonAndOwnedOnesLiftBlocks)
{
    // The two extra fields are passed as strings and contain negative numbers, and the track must
    // still come out at eight pieces. The stop is a way point index: 5 * 150 = 750.
    Visit({.rails = {0, 1, 2}, .refusedRails = {3}}, R"("railsFirst": "-7", "railsQueue": "9,-1")");
    game->Wait(0.7f);
    EXPECT_EQ(FindComponents<RailPiece>().size(), 8u);
    EXPECT_EQ(FindComponents<Block>().size(), 4u);
    EXPECT_EQ(MovementController::StopBlock, 5 * kPiece);

    // The front car starts 12 way points before the end of the fourth piece.
    const auto wayPoints = FindComponents<RailPiece>()[3]->WayPoints();
    EXPECT_LT(Distance(Cars().front()->Object().Position(), wayPoints[kPiece - 11]->Position()), 0.01f);
}

TEST_F(MetaTest, TheRideBoostsStopsAtTheBlockAndGoesOnWhenAnAdLiftsIt)
{
    Visit({.riders = {1}, .refusedRails = {2}, .userLevel = 0});
    ASSERT_TRUE(Shows("Tap to start"));
    const float start = FrontX();
    // Without a touch nothing may move, which is why the comparison below is exact.
    game->Wait(1.5f);
    EXPECT_EQ(FrontX(), start);

    game->Tap(kOpenSky);
    ASSERT_TRUE(Shows("Hold to speed up"));
    game->Wait(1.0f);
    // Gives the distance covered in one second, so the result is a speed. The second of waiting
    // before it keeps the start of the ride out of the cruise value.
    const auto wayInASecond = [&] {
        const float from = FrontX();
        game->Wait(1.0f);
        return FrontX() - from;
    };
    const float cruise = wayInASecond();
    EXPECT_GT(cruise, 3.0f);
    game->Down(kOpenSky);
    // The finger is still down here. With a cruise of 3.5 units a second, the boosted second has
    // to cover more than 14. Pose and sound are checked before the finger goes up, since both
    // belong to the boost.
    EXPECT_GT(wayInASecond(), 4.0f * cruise);
    EXPECT_EQ(PoseOf(*Cars().front()), int(CharacterAnimation::HandsUp));
    EXPECT_TRUE(AudioMeta::Instance->_weeeMidSource->IsPlaying());
    game->Up();

    RideToBlock();
    // Read before the ad, because later the same search finds the next block instead.
    const float blockX = FindComponent<Block>()->Object().Position().x;
    EXPECT_NEAR(blockX - FrontX(), 7.5f, 2.0f);
    game->Wait(3.0f);
    // The finger was lifted at the stop, so the layout stays away; the next test keeps it down and
    // gets the layout.
    EXPECT_FALSE(FindObject("RoadIsBlockedLayout"));

    TapBlock();
    WatchAd();
    game->Wait(4.0f);
    // No touch follows the ad: the ride has to pass the old block by itself.
    EXPECT_GT(FrontX(), blockX);
    EXPECT_THAT(Objects::GetMetaRailsOpened(), testing::ElementsAre(RAILS_2));
    EXPECT_FALSE(Objects::IsAnyObjectInShop());
    EXPECT_EQ(FindComponent<Block>()->_text->text, "Get on\n10 Level");
}

TEST_F(MetaTest, ABlockedRoadOffersARestartAndTheLevels)
{
    Visit({.riders = {0}, .rails = {0}});
    RideToBlock();
    const float stop = FrontX();
    ASSERT_TRUE(Press("restartButton"));
    WatchAd();
    EXPECT_TRUE(Shows("Tap to start"));
    // A restart puts the convoy back more than 400 units, far beyond what braking or settling
    // could explain.
    EXPECT_LT(FrontX(), stop - 400.0f);

    game->Wait(0.6f);
    // The finger stays down through the stop, which is what brings up the layout.
    game->Down(kOpenSky);
    ASSERT_TRUE(Opens("RoadIsBlockedLayout", 30.0f));
    game->Up();
    ASSERT_TRUE(Press("playButton"));
    EXPECT_TRUE(game->WaitUntil([] { return scenes::ActiveName() != CoreScenes::MetaGameSceneName; }));
    // Both singletons must be gone with their scene. The sound switch after them has no
    // expectation of its own, but it must cope without the scene's audio: an exception logged
    // there fails the test in the fixture's destructor.
    EXPECT_FALSE(AudioMeta::Instance);
    EXPECT_FALSE(CameraMeta::Instance());
    Sounds::SetOn(false);
}

TEST_F(MetaTest, AFreeRestartLeavesAForwardOnlyCameraWhereItIs)
{
    Visit({.riders = {0}, .rails = {0}}, R"("restartRewarded": 0, "cameraCanMoveBack": 0)");
    RideToBlock();
    // Held as a reference across the restart, so both checks look at the same camera object.
    const SceneObject& camera = CameraMeta::Instance()->Object();
    EXPECT_NEAR(camera.Position().x, FrontX() - 24.0f, 6.0f);
    const float stop = FrontX();
    ASSERT_TRUE(Press("restartButtonNR"));
    // Here the false result is the aim: a whole second passes and no ad appears.
    EXPECT_FALSE(Opens("AdCard", 1.0f));
    EXPECT_LT(FrontX(), stop - 400.0f);
    // Measured from the old stop, not from FrontX: the cars went back and the camera did not.
    EXPECT_NEAR(camera.Position().x, stop - 24.0f, 6.0f);
}

TEST_F(MetaTest, ARestartAtSpeedEndsTheCheerAndThePendingHint)
{
    Visit({.riders = {0}, .rails = {0}});
    game->Down(kOpenSky);
    game->Wait(1.0f);
    game->Up();
    // Sent directly right after the boost, so the restart meets a convoy that is still moving,
    // which the button at a block can't produce.
    Messenger::Send<RestartMetaMessage>();
    game->Wait(3.0f);
    EXPECT_EQ(PoseOf(*Cars().front()), int(CharacterAnimation::Empty));
    EXPECT_EQ(AudioMeta::Instance->_weeeMidSource->volume, 0.0f);
    // Looks at this one moment, while Shows would keep waiting for the text to turn up.
    EXPECT_TRUE(look::ShowsText("Tap to start"));
}

TEST_F(MetaTest, AnEmptyConvoyStillReachesTheBlock)
{
    Visit({.trucks = {}, .rails = {0}});
    // FrontX takes the first car of the list and so can't be used in this test.
    EXPECT_TRUE(Cars().empty());
    RideToBlock();
}

TEST_F(MetaTest, ARideOfSpeedZeroStandsStill)
{
    Visit({.riders = {0}}, R"("trackThroughWaypointsMoveSpeed": 0)");
    const float start = FrontX();
    game->Down(kOpenSky);
    game->Wait(1.0f);
    EXPECT_EQ(FrontX(), start);
    // Even with the finger down, a ride that doesn't move must not start the cheer.
    EXPECT_EQ(clips::weeeBegin.PlayCount(), 0);
}

TEST_F(MetaTest, ThePrizeJustWonIsDealtLastWithItsShow)
{
    StartWith({.trucks = {3, 0, 1, 2}, .riders = {0, 1}});
    // Has to be set after the start and before the scene is entered, as the convoy is dealt on
    // entry. Truck 3 is stored first, so finding it last proves that the prize was moved.
    MetaVariables::SetShowMetaObject(OBJECT_TRUCK);
    MetaVariables::ShowMetaObjectSubType = TRUCK_3;
    Enter();
    const auto cars = Cars();
    ASSERT_EQ(cars.size(), 4u);
    EXPECT_EQ(cars.back()->Object().GetInChildren<Truck>()->_truckType, TRUCK_3);
    for (std::size_t i = 0; i < cars.size(); ++i)
    {
        // Of four cars only index 3 has the show, and the two riders sit in cars 0 and 1.
        EXPECT_EQ(cars[i]->_showTruckObject->IsActive(), i == 3) << i;
        EXPECT_EQ(cars[i]->IsActiveCharacter, i < 2) << i;
    }
    EXPECT_FALSE(MetaVariables::ShowMetaObject());
}

TEST_F(MetaTest, BubblesFollowTheirCarsAndGrantWhatWasRefused)
{
    Visit({.refusedTrucks = {4}, .refusedRiders = {1}, .userLevel = 0});
    game->Wait(0.5f);
    const float start = FrontX();
    const Ref<TruckBubble> truckBubble = FindComponent<TruckBubble>();
    const Ref<CharacterBubble> riderBubble = FindComponent<CharacterBubble>();
    EXPECT_EQ(riderBubble->Object().Position().x, start);

    for (const Ref<BaseBubble>& bubble : {Ref<BaseBubble>(riderBubble), Ref<BaseBubble>(truckBubble)})
    {
        game->Tap(look::OnScreen(bubble->_collider->Object()));
        WatchAd();
        game->Wait(0.5f);
        EXPECT_FALSE(bubble->Object().IsActive());
        bubble->OnShowRewaded(); // a second reward for the same object
    }
    EXPECT_EQ(FrontX(), start); // those taps did not start the ride
    ASSERT_EQ(Cars().size(), 2u);
    EXPECT_EQ(Cars()[0]->CharacterType, CHARACTER_02);
    EXPECT_EQ(Cars()[1]->TruckType, TRUCK_4);
    // One truck owned plus one granted makes 2, and no rider plus one makes 1. If the repeated
    // reward counted, these would be 3 and 2.
    EXPECT_EQ(Objects::GetMetaObjectAmount(OBJECT_TRUCK), 2);
    EXPECT_EQ(Objects::GetMetaObjectAmount(OBJECT_CHARACTER), 1);
}

TEST_F(MetaTest, BubblesOfCarsOutOfSightWaitApartOnTheScreenAndStillTakeTaps)
{
    Visit({.trucks = {0, 1, 2, 3, 4, 0, 1, 2},
           .riders = {0, 1, 0, 1, 0, 1, 0},
           .refusedTrucks = {3},
           .refusedRiders = {1},
           .refusedRails = {1},
           .userLevel = 0});
    const Ref<TruckBubble> truckBubble = FindComponent<TruckBubble>();
    const Ref<CharacterBubble> riderBubble = FindComponent<CharacterBubble>();
    const auto expectInSight = [&] {
        const Vec2 truck = look::OnScreen(truckBubble->_collider->Object());
        const Vec2 rider = look::OnScreen(riderBubble->_collider->Object());
        for (const Vec2 at : {truck, rider})
            EXPECT_TRUE(at.x > 0.05f && at.x < 0.95f && at.y > 0.2f && at.y < 0.85f) << at.x << ", " << at.y;
        // Sideways distance counts half: bubbles 0.1 apart in x alone give 0.05 and fail, while
        // 0.1 apart in y passes.
        EXPECT_GT(Distance(truck * Vec2{0.5f, 1.0f}, rider * Vec2{0.5f, 1.0f}), 0.08f) << "they do not overlap";
    };
    game->Wait(1.0f);
    // A precondition: if the last car were in view, the checks on the bubbles would prove nothing
    // about cars out of sight.
    ASSERT_LT(look::OnScreen(Cars()[7]->Object()).x, 0.0f) << "the last car is out of sight";
    expectInSight();

    RideToBlock();
    game->Wait(1.0f);
    expectInSight();
    game->Tap(look::OnScreen(truckBubble->_collider->Object()));
    WatchAd();
    // Eight trucks become nine and the seven riders stay, so the tap reached the truck bubble and
    // not its neighbour.
    EXPECT_EQ(Objects::GetMetaObjectAmount(OBJECT_TRUCK), 9);
    EXPECT_EQ(Objects::GetMetaObjectAmount(OBJECT_CHARACTER), 7);
}
