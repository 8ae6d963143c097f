/*
 * Tests the bead sorting level from its JSON record down to single beads. Some tests only check
 * that records are played, passed or left; others move the finger, or write to the tube and the
 * beads directly, and read the result from the scene. Positions from look::OnScreen are shares of
 * the screen, the same units that the finger uses.
 */
#include "support/mini_game_test.hpp"

#include "core/layers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/screen.hpp"
#include "level/bead_sort/bead_sort_controller.hpp"

namespace
{
// otherFields goes in front of another field, so unless it is empty it must end with a comma, as
// in "IsQueue":true, below.
std::string Record(const std::string& kobbits, const std::string& otherFields = "")
{
    return R"({"Kobbit":-5,)" + otherFields + R"("beadSortMechanic":{"Kobbits":[)" + kobbits + "]}}";
}

const std::string kTwoKinds = R"({"Kobbit":17,"Amount":8},{"Kobbit":13,"Amount":8})";
// Built from kTwoKinds, so it has to stay below it: constants in a file are initialised in order.
const std::string kThreeKinds = kTwoKinds + R"(,{"Kobbit":11,"Amount":20,"IsStartEmpty":true})";

using BeadSortTest = MiniGameTest;

TEST_F(BeadSortTest, IsPlayedToTheClaimScreen)
{
    ExpectPlayable({Record(kThreeKinds), Record(kTwoKinds, R"("IsQueue":true,)"),
                    Record(R"({"Kobbit":17,"Amount":100},{"Kobbit":4,"Amount":100})")});
}

TEST_F(BeadSortTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(Record(kThreeKinds), 3.5f);
}

TEST_F(BeadSortTest, UnplayableEntriesAreDroppedAndALevelWithoutTwoKindsIsPassed)
{
    ExpectPlayable({R"({"Kobbit":-5})", Record(R"({"Kobbit":4},{"Kobbit":4},{"Kobbit":99},{"Kobbit":5,"Amount":0})"),
                    Record(R"({"Kobbit":0},{"Kobbit":1},{"Kobbit":2},{"Kobbit":3},{"Kobbit":4},{"Kobbit":5},
                              {"Kobbit":6})")});
    // The four drops fit the repeated 4, the 99, the zero amount and one of the seven kinds in the
    // last record. The first record has no list and the second keeps a single kind, which makes
    // two levels with nothing to play.
    EXPECT_EQ(Logged("drops the entry"), 4);
    EXPECT_EQ(Logged("has nothing to play"), 2);
}

TEST_F(BeadSortTest, TheTubeTakesOnlyTheSelectedKindAndTheNextLevelKeepsItsGravity)
{
    const std::string record = Record(kTwoKinds, R"("IsQueue":true,)");
    StartWithLevels(record + "," + record);
    ASSERT_TRUE(Shows("Press to start"));
    game->Wait(3.0f);
    const Ref<BeadSortTube> tube = FindComponent<BeadSortTube>();
    const auto heldAfterSweeping = [&](float toward) {
        game->Down({0.5f, 0.5f});
        game->MoveTo({toward, 0.5f}, 1.0f);
        game->Wait(0.5f);
        // Counted while the finger is still down, because lifting it lets the beads go.
        const std::size_t held = tube->Object().GetAllInChildren<BeadSortFruit>().size();
        game->Up();
        game->Wait(1.0f);
        return held;
    };
    EXPECT_EQ(heldAfterSweeping(0.7f), 0u); // the queue has put the pears on the right
    EXPECT_FALSE(look::ShowsText("Press to start"));
    game->Tap(look::OnScreen(FindComponents<BeadSortSelectButton>().back()->Object()));
    EXPECT_EQ(tube->CurrentType(), KOBBIT_PEAR);
    EXPECT_GT(heldAfterSweeping(0.42f), 0u);

    ASSERT_TRUE(Press("debugButton"));
    ASSERT_TRUE(Press("nextLevelButton"));
    game->Wait(2.0f);
    // Gravity is one global value shared by both levels, so whatever the old level does to it on
    // leaving must not undo the -30 of the new one.
    EXPECT_EQ(physics::Gravity().y, -30.0f);
}

// Its magnet goes off with it, or it would hang in the tube after the finger lifts.
TEST_F(BeadSortTest, AHeldBeadThatSettlesInItsSectorIsDropped)
{
    StartWithLevels(Record(kTwoKinds, R"("IsQueue":true,)"));
    ASSERT_TRUE(Shows("Press to start"));
    game->Tap({0.5f, 0.5f}); // which brings up the buttons
    game->Wait(0.5f);
    game->Tap(look::OnScreen(FindComponents<BeadSortSelectButton>().back()->Object()));
    const Ref<BeadSortTube> tube = FindComponent<BeadSortTube>();
    game->Down({0.5f, 0.5f});
    game->MoveTo({0.6f, 0.5f}, 1.0f);
    game->Wait(1.0f);
    const std::vector held = tube->Object().GetAllInChildren<BeadSortFruit>();
    ASSERT_FALSE(held.empty());

    // Clearing the flag by hand settles one chosen bead, wherever it happens to be. The finger
    // stays down until the checks are done, so the drop cannot come from letting go.
    held.front()->IsActive = false;
    game->Wait(1.0f);
    EXPECT_FALSE(held.front()->Object().IsInside(tube->Object()));
    EXPECT_LT(held.front()->Object().Position().y, tube->TubeEnd().Position().y);
    EXPECT_EQ(held.front()->Object().GetLayer(), layers::Default);
    game->Up();
}

TEST_F(BeadSortTest, OnEveryScreenThePlateFillsTwoThirdsOfTheWidthAndTheTubeKeepsUnderTheTopBar)
{
    StartWithLevels(Record(kThreeKinds));
    game->Tap({0.5f, 0.5f});
    game->Wait(0.5f);
    const Ref<BeadSortTube> tube = FindComponent<BeadSortTube>();
    const Vec3 center = FindComponent<BeadSortPlate>()->Object().Position();
    const Ref<Slider> bar = look::Sliders().at(0);
    for (const int width : {432, 540, 720})
    {
        SCOPED_TRACE(width);
        screen::SetSize(width, 960);
        game->Wait(0.1f);
        const float rim = 1.19f;
        // The difference of two screen shares is the plate's part of the width, which must lie
        // between 0.59 and 0.75 at each of the three widths.
        EXPECT_NEAR(look::OnScreen(center + kRight * rim).x - look::OnScreen(center - kRight * rim).x, 0.67f, 0.08f);

        // Both side limits are tried at the largest depth, where the border's y serves as the
        // tube's local z.
        for (const float side : {tube->_border.min.x, tube->_border.max.x})
        {
            tube->Object().SetLocalPosition({side, tube->Object().LocalPosition().y, tube->_border.max.y});
            game->Step();
            // Scaled to pixels, which is what the bar's Rect is compared in below. That check
            // takes its x from the middle of the bar, so only the height of the cap decides.
            const Vec2 capTop = look::OnScreen(tube->_fruitParent->Position() + kUp * 0.2f) * screen::Size();
            const Vec2 barMiddle = look::OnScreen(bar->Object()) * screen::Size();
            EXPECT_LT(capTop.y, barMiddle.y);
            EXPECT_FALSE(bar->Object().Get<Rect>()->Contains({barMiddle.x, capTop.y}));
        }
    }
}

TEST_F(BeadSortTest, ABeadThatFallsOffComesBack)
{
    StartWithLevels(Record(kThreeKinds));
    game->Wait(4.0f);
    const Ref<BeadSortFruit> bead = FindComponent<BeadSortFruit>();
    const Vec3 center = FindComponent<BeadSortPlate>()->Object().Position();
    // Two units to the side is well beyond the 1.1 within which the bead must be found again.
    bead->Object().SetPosition(center + Vec3{2.0f, 1.0f, 0.0f});
    game->Wait(3.0f);
    EXPECT_LT(Distance(bead->Object().Position(), center), 1.1f);
    // The two flags are opposites: a bead is active exactly as long as it is not in its right
    // sector.
    EXPECT_NE(bead->IsActive, bead->InRightSector);
}

TEST_F(BeadSortTest, WildSweepsLoseNoBeadAndTheLevelCanStillBeWon)
{
    StartWithLevels(Record(kTwoKinds + R"(,{"Kobbit":11,"Amount":60},{"Kobbit":4,"Amount":40})"));
    ASSERT_TRUE(Shows("Press to start"));
    Rng finger;
    const auto anywhere = [&] { return Vec2{finger.Float(0.2f, 0.8f), finger.Float(0.1f, 0.7f)}; };
    // C++ does not fix the order in which these arguments draw from the generator, so the sweeps
    // may differ between compilers. The checks below must hold for any of them.
    for (int sweep = 0; sweep < 200; ++sweep)
        game->Drag(anywhere(), anywhere(), finger.Float(0.05f, 1.2f));
    game->Wait(3.0f);
    const Vec3 center = FindComponent<BeadSortPlate>()->Object().Position();
    for (const Ref<BeadSortFruit>& bead : FindComponents<BeadSortFruit>())
        EXPECT_LT(Distance(bead->Object().Position(), center), 1.2f);
    // After the sweeps the level must still be winnable from whatever state they left it in.
    EXPECT_EQ(PlayLevel(*game, 300.0f), Outcome::Won);
}
} // namespace
