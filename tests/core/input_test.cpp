/*
 * Sends simulated touches through InputModule and checks who hears them and in what order. The
 * fixture updates the module after every frame. Followers write into one shared string, which Tap
 * hands over and empties, so each expectation covers a single tap; SwipeLog collects directions
 * and releases instead.
 */
#include "core/input/input_module.hpp"
#include "engine/screen.hpp"
#include "support/game_test.hpp"

using testing::ElementsAre;

namespace
{
constexpr Vec2 kMiddle{0.5f};

// Writes its letter for a press, and the capital for a release.
struct Follower final : Referable, IPointerListener
{
    Follower(std::string& log, char letter) : heard(log), name(letter) {}

    void PointerDown(Vec2) override { heard += name; }

    void PointerStay(Vec2) override {}

    void PointerUp(Vec2) override { heard += static_cast<char>(std::toupper(name)); }

    std::string& heard;
    char name;
};

struct SwipeLog final : Referable, ISwipeListener
{
    void OnSwipeInit(Vec2) override {}

    void OnSwipe(Vec2, Vec2 direction) override { swipes.push_back(direction); }

    void OnSwipeRelease(Vec2, Vec2) override { ++releases; }

    std::vector<Vec2> swipes;
    int releases = 0;
};

class InputModuleTest : public GameTest
{
protected:
    InputModuleTest()
    {
        StartBare([] {});
        module.ModuleInit();
        game->afterFrame = [this] { module.ModuleUpdate(); };
    }

    std::string Tap()
    {
        game->Tap(kMiddle);
        return std::exchange(heard, "");
    }

    InputModule module;
    std::string heard;
    Follower a{heard, 'a'}, b{heard, 'b'};
};
} // namespace

TEST_F(InputModuleTest, CallsTheNewestListenerFirstAndEachOnce)
{
    for (Follower* follower : {&a, &b, &a})
        module.AddPointerListener(follower, "follower");
    // The second adding of a neither doubles it nor moves it to the front, which would give abAB.
    EXPECT_EQ(Tap(), "baBA");
}

TEST_F(InputModuleTest, ARemovalWaitsForTheEndOfTheNextUnpausedDispatch)
{
    module.AddPointerListener(a, "a");
    module.SetPauseState(true);
    // The removal is asked for during the pause and stays pending. After the pause the press still
    // reaches a, then the removal takes effect, so the release is not heard.
    module.RemovePointerListener(a, "a");
    EXPECT_EQ(Tap(), "");

    module.SetPauseState(false);
    EXPECT_EQ(Tap(), "a");
    EXPECT_EQ(module.PointerListenerCount(), 0);
}

TEST_F(InputModuleTest, ADeadListenerIsSkippedAndItsRemovalSparesASuccessorAtItsAddress)
{
    // The optional builds y in the storage x had, so a pending removal that went by address alone
    // would take y out too.
    std::optional<Follower> slot(std::in_place, heard, 'x');
    module.AddPointerListener(*slot, "x");
    module.RemovePointerListener(*slot, "x");
    slot.emplace(heard, 'y');
    module.AddPointerListener(*slot, "y");
    EXPECT_EQ(Tap(), "yY");

    slot.reset();
    EXPECT_EQ(Tap(), "");
}

TEST_F(InputModuleTest, ASwipeNeedsSixPercentOfTheWidthEitherWayAndComesOncePerTouch)
{
    SwipeLog log;
    module.AddSwipeListener(log, "log");
    // One percent of the width as a share of each axis, so that equal numbers in a drag cover
    // equal distances on the screen.
    const Vec2 percent = 0.01f * screen::Width() / screen::Size();
    // The axes are measured apart: 5 and 5 make a diagonal of 7.07, yet no swipe. When both pass
    // equally, as with 7 and 7, the horizontal one wins.
    for (const Vec2 drag : {Vec2{5, 5}, Vec2{7, 7}, Vec2{0, -7}})
        game->Drag(kMiddle, kMiddle + drag * percent, 0.0f);
    // A slow drag of 30 percent passes the threshold several times over but may report only one
    // swipe.
    game->Drag(kMiddle, kMiddle - Vec2{30, 0} * percent, 0.5f);

    EXPECT_THAT(log.swipes, ElementsAre(Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}));
    // One release for each drag, even the first, which never became a swipe.
    EXPECT_EQ(log.releases, 4);
}
