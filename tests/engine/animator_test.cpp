/*
 * Steps an Animator and a SpringBone frame by frame and reads the result from the scene. The
 * fixture's clips slide one child along x, each over its own range, so its position tells which
 * clip wrote last and how far it had got, and a counter tells how often a pose was written. A
 * second at 60 frames is the time scale behind the frame counts.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/spring_bone.hpp"
#include "engine/frame_loop.hpp"
#include "engine/scene/scene_object.hpp"

#include <gtest/gtest.h>

namespace
{
void RunFrames(int count)
{
    while (count-- > 0)
        RunFrame();
}

struct AnimatorTest : testing::Test
{
    SceneObject& root = SceneObject::Create("root");
    SceneObject& body = root.AddChild("body");
    Animator& animator = root.Add<Animator>();
    int poses = 0;

    // The clip keeps a pointer to the fixture. The blend is not clamped, so a time outside 0 to 1
    // would show in x.
    AnimationClip Slide(float from, float to)
    {
        return [=, this](float t) {
            body.SetLocalPosition({LerpUnclamped(from, to, t), 0.0f, 0.0f});
            ++poses;
        };
    }

    float X() const { return body.LocalPosition().x; }
};

TEST_F(AnimatorTest, AScrubbedPoseIsWrittenOnceAndHeldWhileOtherLayersPlay)
{
    // At speed 0 the time changes only through Play, so one write is enough. The state in layer 1
    // has the same name but runs on its own clock.
    animator.AddState({.name = "open leaf", .clip = Slide(0, 10), .speed = 0});
    animator.AddState({.name = "open leaf", .length = 0.5f, .loop = true, .layer = 1});
    animator.Play("open leaf", 0, 0.4f);
    RunFrames(61);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(poses, 1);
    // The first of the 61 frames shows time 0 and the other 60 make one second, which is two
    // rounds of 0.5.
    EXPECT_NEAR(animator.NormalizedTime(1), 2.0f, 1e-3f);

    animator.Play("open leaf", 0, 1.2f);
    RunFrame();
    // Wrapping 1.2 would give 2, and going on past the end 12.
    EXPECT_FLOAT_EQ(X(), 10.0f) << "a state that does not loop must not wrap";
    EXPECT_THROW(animator.Play("open leaf", 2), std::invalid_argument);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItCanBeUsedAndIsUsedOnce)
{
    animator.AddState({.name = "idle"});
    animator.AddState({.name = "fly", .clip = Slide(5, 6), .length = 0.5f, .next = "idle"});
    animator.AddState({.name = "dance", .clip = Slide(1, 2), .length = 0.5f, .next = "idle"});
    animator.OnTrigger("dance", "dance", {"idle"});

    root.SetActive(false);
    animator.Play("fly");
    // The dance can start only from idle, so the trigger has to wait for fly to end, even across
    // the time the object is inactive.
    animator.SetTrigger("dance");
    RunFrames(5);
    EXPECT_EQ(poses, 0);

    root.SetActive(true);
    RunFrames(20);
    EXPECT_EQ(animator.CurrentState(), "fly");
    RunFrames(20);
    EXPECT_EQ(animator.CurrentState(), "dance");
    RunFrames(30);
    EXPECT_EQ(animator.CurrentState(), "idle");
    // Idle has no clip, so the last pose of the dance stays.
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(AnimatorTest, AParameterFadesToItsStateWithoutRestartingIt)
{
    animator.AddState({.name = "sit", .clip = Slide(0, 0)});
    animator.AddState({.name = "cheer", .clip = Slide(8, 8), .loop = true});
    animator.OnValue("State", 2, "cheer");
    animator.CrossFade(0.2f, {body});
    RunFrame();

    animator.SetInt("State", 2);
    RunFrames(6);
    // Six frames are 0.1 seconds, half of the fade, so x is midway between 0 and 8.
    EXPECT_NEAR(X(), 4.0f, 0.1f);
    RunFrames(25);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    // The value stays at 2 for 31 frames; a restart on each of them would hold the time near 0.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);
}

TEST(SpringBone, LagsWhenItsParentSetsOffAndSettlesAtASteadySpeed)
{
    SceneObject& car = SceneObject::Create("car");
    SceneObject& rider = car.AddChild("rider");
    rider.Add<SpringBone>();
    const auto drive = [&](int frames, float step) {
        while (frames-- > 0)
        {
            car.SetPosition(car.Position() + kRight * step);
            RunFrame();
        }
    };

    drive(5, 0.0f);
    drive(4, 0.1f);
    EXPECT_LT(rider.Up().x, -0.1f);
    drive(120, 0.1f);
    // Only a change of speed tilts the rider: the same step per frame that bent it back now leaves
    // it upright.
    EXPECT_NEAR(rider.Up().x, 0.0f, 0.01f);
}
} // namespace
