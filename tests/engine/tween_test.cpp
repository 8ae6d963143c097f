/*
 * Starts tweens, runs frames of 1/60 second and checks where the object ends and which callbacks
 * came, in order. Tell makes a callback that adds its word to story, keeping only the pointer, so
 * it wants text that outlives the tween, such as a literal. TearDown fails a test in which the
 * console counted an exception.
 */
#include "engine/console.hpp"
#include "engine/frame_loop.hpp"
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

namespace
{
struct TweenTest : testing::Test
{
    SceneObject& object = SceneObject::Create("object");
    std::string story;

    Tween::Action Tell(const char* what)
    {
        return [this, what] { story += what; };
    }

    float X() const { return object.Position().x; }

    static void RunFrames(int count)
    {
        while (count-- > 0)
            RunFrame();
    }

    void TearDown() override { EXPECT_EQ(console::ExceptionCount(), 0); }
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTimeAndValue)
{
    tween::MoveX(object, 0.3f, 0.5f).Delay(0.5f).OnComplete(Tell("complete ")).OnKill(Tell("kill"));
    tween::MoveY(object, 7.0f, 1.0f);
    RunFrames(20);
    // Moved during the delay, so x has to start at 4.3. At frame 45 half the time is gone: 4.3 -
    // 4.0 * 0.75 = 1.3.
    object.SetPosition(object.Position() + kRight * 4.3f);
    RunFrames(25);
    EXPECT_NEAR(X(), 1.3f, 1e-3f) << "out-quad is three quarters there at half time";
    RunFrames(14);
    // The delay and the tween take 30 frames each, and 59 have run.
    EXPECT_EQ(story, "");
    RunFrame();
    EXPECT_EQ(story, "complete kill");
    EXPECT_EQ(object.Position(), Vec3(0.3f, 7.0f, 0.0f));
}

TEST_F(TweenTest, OutlivesDeactivationButNotItsTargetOrOwner)
{
    SceneObject& doomed = SceneObject::Create("doomed");
    tween::MoveX(doomed, 1.0f, 0.1f).OnComplete(Tell("target")).OnKill(Tell("target"));
    tween::MoveY(object, 1.0f, 0.1f).OwnedBy(doomed).OnComplete(Tell("owner")).OnKill(Tell("owner"));
    // Its item on doomed is lost, but the sequence belongs to object and still completes.
    Sequence(object).AppendInterval(0.05f).Append(tween::MoveZ(doomed, 1.0f, 0.05f)).OnComplete(Tell("sequence"));
    object.SetActive(false);
    Destroy(doomed);
    RunFrames(10);
    EXPECT_EQ(story, "sequence");
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, OneReplacedEveryFrameStillMovesAndLeavesNothingBehind)
{
    Tween chase;
    for (int frame = 0; frame < 120; ++frame)
    {
        chase.Kill();
        // Each step covers 1 - 0.9 * 0.9 = 0.19 of the way left, which 120 frames bring to nearly
        // all.
        chase = tween::MoveX(object, 10.0f, 0.2f).In(TweenPass::PhysicsStep).OnComplete(Tell("complete"));
        RunFrame();
    }
    EXPECT_NEAR(X(), 10.0f, 0.01f);
    EXPECT_EQ(story, "");
    EXPECT_EQ(tween::Count(), 1);
}

TEST_F(TweenTest, ACallbackMayKillOrCompleteAnythingIncludingItsOwnTween)
{
    const Tween other = tween::MoveX(object, 5.0f, 9.0f).OnComplete(Tell("other "));
    tween::After(object, 0.0f, [&] {
        other.Complete();
        // Kills the running tween itself too; the one added next comes after the kill and lives.
        tween::Kill(object);
        tween::After(object, 0.0f, Tell("later"));
    }).OnKill(Tell("killed "));
    EXPECT_EQ(story, "");
    RunFrames(2);
    EXPECT_EQ(story, "other killed later");
    EXPECT_EQ(X(), 5.0f);
}

TEST_F(TweenTest, ASequenceRunsItsItemsInOrderOnEveryLoop)
{
    Sequence(object)
        .AppendCallback(Tell("a"))
        .Append(tween::MoveX(object, 1.0f, 0.2f).OnComplete(Tell("c")))
        .Join(tween::After(object, 0.1f, Tell("b")))
        .Append(Sequence(object).Append(tween::MoveX(object, 3.0f, 0.2f).With(Ease::Linear)).AppendCallback(Tell("d")))
        .Loops(2);
    RunFrames(18);
    // A loop takes 0.4 seconds, 24 frames. At 18 the inner sequence is half through its move from
    // 1 to 3, and 24 frames later it is there again.
    EXPECT_NEAR(X(), 2.0f, 1e-3f);
    RunFrames(24);
    EXPECT_NEAR(X(), 2.0f, 1e-3f);
    RunFrames(6);
    EXPECT_EQ(story, "abcdabcd");
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, EachKindEndsWhereItShould)
{
    // Every case starts at x 1. Yoyo goes to 3 and back, Incremental adds 2 three times, and
    // SpeedBased reads 5.0 as units a second, so it takes 0.4 seconds and not 5.
    const std::pair<std::function<Tween()>, float> cases[] = {
        {[&] { return tween::MoveX(object, 3.0f, 0.1f).Loops(2, Loop::Yoyo); }, 1.0f},
        {[&] { return tween::MoveX(object, 3.0f, 0.1f).Loops(3, Loop::Incremental); }, 7.0f},
        {[&] { return tween::MoveX(object, 3.0f, 0.1f).From(); }, 1.0f},
        {[&] { return tween::MoveX(object, 3.0f, 0.1f).Relative(); }, 4.0f},
        {[&] { return tween::MoveX(object, 3.0f, 5.0f).SpeedBased(); }, 3.0f},
        {[&] { return tween::PunchPosition(object, kRight, 0.3f); }, 1.0f},
        {[&] { return tween::ShakePosition(object, kOne, 0.3f); }, 1.0f},
        {[&] {
             return tween::Path(object, {kUp, kUp, kRight * 6.0f}, 0.3f, tween::PathKind::CatmullRom);
         },
         6.0f},
    };
    for (const auto& [start, end] : cases)
    {
        object.SetPosition(kRight);
        const Tween running = start();
        RunFrames(30);
        EXPECT_FALSE(running.IsActive());
        EXPECT_NEAR(X(), end, 1e-4f);
    }
}
} // namespace
