/*
 * Checks the order of component callbacks, scene loads, parenting and routines, and at the end the
 * conventions of the math types. Teller components append their callbacks to the global story,
 * which TakeStory hands over and empties; Actor holds coroutines that leave their progress in
 * steps. The Scene fixture destroys the objects first and clears the story after, because
 * destruction writes to it too.
 */
#include "engine/console.hpp"
#include "engine/frame.hpp"
#include "engine/frame_loop.hpp"
#include "engine/math/curve.hpp"
#include "engine/routine/scheduler.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/template.hpp"

#include <gtest/gtest.h>

namespace
{
std::string story;

std::string TakeStory()
{
    return std::exchange(story, {});
}

void RunFrames(int count)
{
    while (count-- > 0)
        RunFrame();
}

struct Teller : Component
{
    void Tell(const char* what) const { story += Object().Name() + "." + what + " "; }

    void OnWake() override { Tell("wake"); }

    void OnEnable() override { Tell("enable"); }

    void OnStart() override { Tell("start"); }

    void OnUpdate() override { Tell("update"); }

    void OnDisable() override { Tell("disable"); }

    void OnDestroy() override { Tell("destroy"); }
};

Teller& BuildFamily(SceneObject& root)
{
    root.SetName("a");
    // b gets its component before a does, which later sets the order of updates; c is inactive and
    // has to stay silent.
    root.AddChild("b").Add<Teller>();
    SceneObject& sleeper = root.AddChild("c");
    sleeper.SetActive(false);
    sleeper.Add<Teller>();
    return root.Add<Teller>();
}

struct Actor : Component
{
    Routine Count(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            ++steps;
            co_await NextFrame();
        }
    }

    Routine CountTwice()
    {
        co_await Count(2);
        co_await StartRoutine(Count(2));
        co_await WaitSeconds(0.5f);
        steps = 100;
    }

    Routine StopFromInside(std::shared_ptr<int> local)
    {
        co_await NextFrame();
        StopAllRoutines();
        // The routine has just been stopped, but runs on to its next co_await, so its frame and
        // local must live until then.
        steps = *local;
        co_await NextFrame();
        steps = -1;
    }

    Routine UseDeadHandle()
    {
        co_await NextFrame();
        // An empty Ref throws when followed, so the awaiting routine gets an exception in place of
        // a result.
        Ref<Actor>()->steps = 1;
    }

    Routine AwaitFailure()
    {
        co_await UseDeadHandle();
        steps = -1;
    }

    int steps = 0;
};

class Scene : public testing::Test
{
    void TearDown() override
    {
        life_cycle::DestroyEverything();
        story.clear();
    }
};

TEST_F(Scene, CallbacksComeInOrderAndOnlyForWhatWoke)
{
    const Ref<SceneObject> root = Instantiate(BuildFamily).Object();
    EXPECT_EQ(TakeStory(), "a.wake b.wake a.enable b.enable ");
    RunFrame();
    EXPECT_EQ(TakeStory(), "a.start b.start b.update a.update "); // b's component is the older

    root->SetActive(true);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(TakeStory(), "a.disable b.disable a.enable b.enable ");

    Destroy(root);
    // A second Destroy adds nothing: the object lives until the end of the frame, still gets its
    // updates, and is destroyed once.
    Destroy(root);
    EXPECT_TRUE(root);
    RunFrame();
    EXPECT_EQ(TakeStory(), "b.update a.update a.disable b.disable a.destroy b.destroy ");
    EXPECT_THROW(root->Name(), std::logic_error);
    EXPECT_NE(root, Ref(SceneObject::Create("successor")));
}

TEST_F(Scene, ALoadReplacesAllButThePersistent)
{
    scenes::Register("next", [] { SceneObject::Create("new").Add<Teller>(); });
    const int handler = scenes::AddLoadedHandler([](const std::string&) { story += scenes::ActiveName() + " "; });
    SceneObject::Create("kept").MakePersistent();
    SceneObject::Create("old").Add<Teller>();
    scenes::Load("next");
    TakeStory();
    RunFrames(2);
    EXPECT_NE(story.find("old.disable old.destroy new.wake new.enable next new.start"), std::string::npos) << story;
    EXPECT_TRUE(FindObject("kept"));
    scenes::RemoveLoadedHandler(handler);
}

TEST_F(Scene, ReparentingKeepsTheWorldPose)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2.0f);
    SceneObject& child = parent.AddChild("child", kForward);
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
    child.SetParent(nullptr);
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
    EXPECT_NEAR(child.LocalEuler().y, 90.0f, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3{2.0f});

    // A scale of 0 cannot be divided out to find the local position.
    parent.SetLocalScale(0.0f);
    child.SetParent(&parent);
    EXPECT_EQ(child.Position(), kZero); // and not NaN
}

TEST_F(Scene, RoutinesNestWaitAndEndWithTheirObject)
{
    auto& actor = SceneObject::Create("actor").Add<Actor>();
    const RoutineHandle whole = actor.StartRoutine(actor.CountTwice());
    EXPECT_EQ(actor.steps, 1);
    RunFrames(34);
    // The four counts are followed by a wait of 0.5 seconds, 30 frames at 60 a second, that ends
    // in frame 35.
    EXPECT_EQ(actor.steps, 4);
    RunFrame();
    EXPECT_EQ(actor.steps, 100);
    EXPECT_FALSE(whole.IsRunning());

    const RoutineHandle cut = actor.StartRoutine(actor.Count(10));
    actor.CallLater("Kept", 0.1f, [&] { actor.steps += 1000; });
    actor.CallLater("Dropped", 0.1f, [&] { actor.steps = 0; });
    actor.CancelCalls("Dropped");
    actor.Object().SetActive(false);
    EXPECT_FALSE(cut.IsRunning());
    RunFrames(10);
    // Count added 1 to the 100 before it was cut, and the delayed call, which inactivity does not
    // stop, added 1000.
    EXPECT_EQ(actor.steps, 1101);
}

TEST_F(Scene, ARoutineMayStopItselfOrThrow)
{
    auto& actor = SceneObject::Create("actor").Add<Actor>();
    const auto local = std::make_shared<int>(7);
    const int exceptions = console::ExceptionCount();
    actor.StartRoutine(actor.StopFromInside(local));
    RunFrames(3);
    // The stopped routine's frame must be freed, and its copy of the pointer with it.
    EXPECT_EQ(local.use_count(), 1);

    actor.StartRoutine(actor.AwaitFailure());
    RunFrames(3);
    EXPECT_EQ(actor.steps, 7);
    // The failure passes through two routines but is counted once.
    EXPECT_EQ(console::ExceptionCount(), exceptions + 1);
    EXPECT_EQ(routines::Count(), 0);
}

TEST(Math, KeepsItsConventions)
{
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    // z turns up to left, then y turns left to forward.
    EXPECT_TRUE(Near(Euler(0, 90, 90) * kUp, kForward)); // z first
    for (const Vec3& angles : {Vec3{0, 200, 0}, Vec3{20, 310, 95}, Vec3{350, 0, 180}})
        EXPECT_LT(Distance(ToEuler(Euler(angles)), angles), 1e-3f);
    EXPECT_TRUE(Near(LookRotation({1, 2, 3}) * kForward, Normalized(Vec3{1, 2, 3})));
    EXPECT_EQ(RoundToInt(2.5f), 2);
    // A range may run downwards: (1 - 4) / (0 - 4).
    EXPECT_EQ(InverseLerp(4, 0, 1), 0.75f);

    const Curve pop{{0, 0}, {0.7f, 1.2f}, {1, 1}};
    // Must not swing above its highest key, 1.2, between or outside the keys.
    for (float t = -1; t < 2; t += 0.01f)
        EXPECT_LE(pop(t), 1.2001f);
    EXPECT_EQ(pop(5), 1.0f);
}
} // namespace
