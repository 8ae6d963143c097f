/*
 * Steps small scenes through the physics engine and compares resting places, velocities and
 * reported meetings with values worked out by hand. The fixture's helpers build a body or a floor,
 * Steps advances the simulation without running frames, and a Witness on an object writes down
 * what the engine reports to it. A step lasts 0.02 seconds. Gravity and the table of layers that
 * meet are global, so TearDown puts both back for the next test.
 */
#include "engine/frame_loop.hpp"
#include "engine/math/rng.hpp"
#include "engine/physics/body_tweens.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/life_cycle.hpp"

#include <gtest/gtest.h>

namespace
{
constexpr Layer kOther{5};

struct Witness : Component, ContactListener, TriggerListener, PressListener
{
    void OnContactBegin(Collider& other) override { story += "touch:" + other.Object().Name() + " "; }

    void OnTriggerEnter(Collider& other) override { story += "in:" + other.Object().Name() + " "; }

    void OnTriggerExit(Collider& other) override { story += "out:" + other.Object().Name() + " "; }

    void OnPressed() override { story += "press "; }

    std::string Take() { return std::exchange(story, {}); }

    std::string story;
};

struct Physics : testing::Test
{
    void TearDown() override
    {
        life_cycle::DestroyEverything();
        physics::SetGravity({0.0f, -9.81f, 0.0f});
        physics::SetMeetings(kOther, kAllLayers);
        EXPECT_EQ(physics::BodyCount(), 0);
    }

    static void Steps(int count)
    {
        while (count-- > 0)
            physics::Step();
    }

    static SceneObject& At(std::string name, Vec3 position)
    {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }

    static Rigidbody& Ball(Vec3 position, float radius = 0.5f)
    {
        SceneObject& ball = At("ball", position);
        ball.Add<SphereCollider>(radius);
        return ball.Add<Rigidbody>();
    }

    static Collider& Floor() { return At("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{40, 1, 40}); }
};

// Flat at both ends, with a hill of 25 degrees between z 4 and 16.
float GroundHeight(float z)
{
    // At z 10 the cosine is -1 and the crest 1.78 high; the steepest slope is 0.89 * tau / 12, or
    // 0.47, at z 7 and 13.
    return z < 4.0f || z > 16.0f ? 0.0f : 0.89f * (1.0f - std::cos((z - 4.0f) / 12.0f * kTau));
}

MeshPtr Ground(float from, float to)
{
    Mesh mesh;
    // Steps of 0.5 are exact in a float, so the last row lies at z == to and meets the first row
    // of the next piece without a gap.
    for (float z = from; z <= to; z += 0.5f)
        for (const float x : {-1.2f, 1.2f})
            mesh.vertices.push_back({.position = {x, GroundHeight(z), z}});
    for (std::uint32_t i = 0; i + 3 < mesh.vertices.size(); i += 2)
        mesh.indices.insert(mesh.indices.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    return Share(std::move(mesh));
}
} // namespace

TEST_F(Physics, ForcesActForOneStepAndImpulsesAtOnce)
{
    Rigidbody& body = At("bare", {}).Add<Rigidbody>();
    body.useGravity = false;
    body.AddForce({100, 0, 0});
    body.AddTorque({0, 9000, 0});
    Steps(3);
    // One step of 0.02 seconds turns a force of 100 into a speed of 2 at mass 1; had it acted in
    // all three, this would be 6.
    EXPECT_NEAR(body.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(body.Position().x, 0.12f, 1e-4f);
    EXPECT_NEAR(body.angularVelocity.y, 7.0f, 0.1f);

    body.AddImpulse({0, 3, 0});
    EXPECT_EQ(body.velocity.y, 3.0f);
    body.constraints = Freeze::PositionY;
    Steps(3);
    EXPECT_EQ(body.Position().y, 0.0f);
}

TEST_F(Physics, OnlyMovingApartLeavesATrigger)
{
    Collider& zone = At("zone", {}).Add<BoxCollider>(Vec3{2});
    zone.SetTrigger(true);
    zone.SetEnabled(false);
    auto& witness = zone.Object().Add<Witness>();
    At("rock", {}).Add<SphereCollider>(0.1f, Vec3{0, 0.9f, 0}); // has no body, so is never reported
    Rigidbody& body = Ball({});
    body.useGravity = false;
    SceneObject& ball = body.Object();
    physics::SetMeetings(kOther, {});

    // Each line changes one thing, runs three steps and names all that the zone reports.
    // Deactivating, destroying or moving to a layer that does not meet the zone's ends the overlap
    // silently, and coming back counts as a new entry.
    const std::pair<std::function<void()>, const char*> script[] = {
        {[] {}, ""},
        {[&] { zone.SetEnabled(true); }, "in:ball "},
        {[&] { body.isKinematic = true; }, ""},
        {[&] {
             ball.SetParent(&At("holder", {1, 2, 3}));
         },
         ""},
        {[&] { ball.SetLayer(Layer{6}); }, ""},
        {[&] { ball.SetLocalScale(0.5f); }, ""},
        {[&] {
             ball.Parent()->SetPosition({9, 2, 3});
         },
         "out:ball "},
        {[&] { body.MovePosition({}); }, "in:ball "},
        {[&] { ball.SetLayer(kOther); }, ""},
        {[&] { ball.SetLayer(Layer::Default); }, "in:ball "},
        {[&] { ball.SetActive(false); }, ""},
        {[&] { ball.SetActive(true); }, "in:ball "},
        {[&] { Destroy(ball), life_cycle::RunDestructions(); }, ""},
    };
    for (const auto& line : script)
    {
        line.first();
        Steps(3);
        EXPECT_EQ(witness.Take(), line.second) << "line " << &line - script;
    }
}

TEST_F(Physics, ABodyHearsItsChildCollidersOnceAndWakesWhenItsFloorGoes)
{
    Collider& floor = Floor();
    auto& below = floor.Object().Add<Witness>();
    SceneObject& stool = At("stool", {0, 2, 0});
    stool.AddChild("seat").Add<SphereCollider>(0.2f);
    stool.AddChild("foot", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{1, 0.2f, 1});
    auto& above = stool.Add<Witness>();
    auto& body = stool.Add<Rigidbody>();
    Steps(150);
    // The foot's contact is told to the body's object, while the floor is told the collider's
    // name, foot and not stool.
    EXPECT_EQ(above.Take(), "touch:floor ");
    EXPECT_EQ(below.Take(), "touch:foot ");
    // The foot hangs 0.5 below the body and is 0.2 high, so its underside is 0.6 down.
    EXPECT_NEAR(body.Position().y, 0.6f, 0.02f);
    EXPECT_TRUE(body.IsSleeping());

    floor.SetEnabled(false);
    Steps(30);
    // Free fall for 0.6 seconds covers about 1.8, so a body that woke late would still be above
    // -1.
    EXPECT_LT(body.Position().y, -1.0f);
}

TEST_F(Physics, ASleepingBodyIsKnockedAwayAndDropsWhatItCarried)
{
    Floor();
    Rigidbody& lower = Ball({0, 0.5f, 0});
    SceneObject& upper = At("box", {0, 1.2f, 0});
    upper.Add<BoxCollider>(Vec3{0.4f}).friction = 0.0f;
    upper.Add<Rigidbody>();
    Steps(40);
    ASSERT_TRUE(lower.IsSleeping());

    Ball({-2, 0.5f, 0}).velocity = {12, 0, 0};
    Steps(10);
    EXPECT_GT(lower.velocity.x, 2.0f);
    Steps(100);
    // Lying on the floor its centre is at 0.2; still asleep in the air it would be at 1.2.
    EXPECT_LT(upper.Position().y, 0.3f);
}

TEST_F(Physics, AFastBeadStopsAtAThinWallUnlessTheirLayersDoNotMeet)
{
    At("wall", {}).Add<BoxCollider>(Vec3{9, 0.02f, 9});
    physics::SetMeetings(kOther, kOther);
    Rigidbody& bead = Ball({0, 3.1f, 0}, 0.1f);
    Rigidbody& ghost = Ball({2, 3.1f, 0}, 0.1f);
    ghost.Object().SetLayer(kOther);
    // This is 0.8 a step, far more than the bead and the wall are thick together, so looking only
    // at where a step ends could miss the wall.
    bead.velocity = ghost.velocity = {0, -40, 0};
    Steps(20);
    EXPECT_NEAR(bead.Position().y, 0.11f, 0.02f);
    EXPECT_LT(ghost.Position().y, -10.0f);
}

TEST_F(Physics, CastsSeeThisFramesPoseOfEveryShape)
{
    Mesh cube;
    for (int i = 0; i < 8; ++i)
        cube.vertices.push_back({.position = Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f});
    SceneObject& holder = At("holder", {});
    // Each reaches 0.5 above its centre, so at scale 2 the top of each is at y 1 and one set of
    // numbers fits them all.
    Collider* const shapes[] = {
        &holder.AddChild("sphere").Add<SphereCollider>(0.5f),
        &holder.AddChild("box").Add<BoxCollider>(),
        &holder.AddChild("capsule").Add<CapsuleCollider>(0.5f, 3.0f, ColliderAxis::X),
        &holder.AddChild("cylinder").Add<CylinderCollider>(2.0f, 1.0f),
        &holder.AddChild("hull").Add<HullCollider>(Share(cube)),
    };
    const Ray down{{5, 11, 0}, -kUp};
    EXPECT_FALSE(physics::Raycast(down));
    // No step runs between this move and the casts, so they cannot rely on poses taken in a step.
    holder.SetPosition({5, 0, 0});
    holder.SetLocalScale(2.0f);

    for (Collider* shape : shapes)
    {
        SCOPED_TRACE(shape->Object().Name());
        // Only one shape at a time can be hit: the rest are on another layer, or already scaled to
        // nothing.
        shape->Object().SetLayer(kOther);
        const auto hit = physics::Raycast(down, physics::kUnlimited, kOther);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object.Get(), &shape->Object());
        EXPECT_LT(Distance(hit->point, {5, 1, 0}), 0.01f);
        EXPECT_GT(hit->normal.y, 0.99f);
        EXPECT_NEAR(physics::SphereCast(down, 0.25f, 100.0f, kOther).value().distance, 9.75f, 0.01f);
        EXPECT_NEAR(physics::BoxCast(down, Vec3{0.5f}, {}, 100.0f, kOther).value().distance, 9.5f, 0.01f);
        EXPECT_FALSE(physics::Raycast(down, 9.9f, kOther));
        EXPECT_FALSE(physics::Raycast({{5, 0.5f, 0}, -kUp}, 100.0f, kOther)) << "it holds the origin";
        EXPECT_EQ(physics::OverlapSphere({5, 1.4f, 0}, 0.5f, kOther).size(), 1u);
        // Turned by 90 degrees the thin plate stands upright and reaches down to 0.9; lying flat
        // it ends at 1.39, above the shape.
        EXPECT_EQ(physics::OverlapBox({5, 1.4f, 0}, {0.5f, 0.01f, 0.5f}, Euler(0, 0, 90), kOther).size(), 1u);
        EXPECT_EQ(physics::OverlapBox({5, 1.4f, 0}, {0.5f, 0.01f, 0.5f}, {}, kOther).size(), 0u);
        shape->Object().SetLocalScale(0.0f);
        EXPECT_FALSE(physics::Raycast(down, 100.0f, kOther));
    }
}

TEST_F(Physics, ATurnedHullIsFoundAlongItsWholeLength)
{
    Mesh stick;
    for (int i = 0; i < 8; ++i)
        stick.vertices.push_back({.position = (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * Vec3{4.0f, 0.2f, 0.2f}});
    SceneObject& holder = At("stick", {});
    holder.Add<HullCollider>(Share(stick));
    for (const float turn : {0.0f, 30.0f, 45.0f, 90.0f})
    {
        SCOPED_TRACE(turn);
        holder.SetLocalEuler({0.0f, turn, 0.0f});
        const auto above = [&](Vec3 point) { return Ray{holder.Rotation() * point + kUp * 5.0f, -kUp}; };
        for (const float end : {-1.9f, 1.9f})
        {
            EXPECT_TRUE(physics::Raycast(above({end, 0.0f, 0.0f})));
            EXPECT_FALSE(physics::Raycast(above({end, 0.0f, 0.3f})));
        }
    }
}

TEST_F(Physics, APressGoesToTheNearestColliderOnly)
{
    auto& near = Ball({0, 0, 2}).Object().Add<Witness>();
    auto& far = Ball({0, 0, 4}).Object().Add<Witness>();
    physics::Press({});
    EXPECT_EQ(near.Take(), "press ");
    EXPECT_EQ(far.Take(), "");
}

TEST_F(Physics, AHeapOfBeadsComesToRest)
{
    physics::SetGravity({0, -30, 0});
    Floor();
    // Twelve walls 30 degrees apart, each with its inner face 1 from the middle and wide enough to
    // overlap its neighbours, form a closed tube.
    for (int side = 0; side < 12; ++side)
    {
        const Quat turn = Euler(0.0f, 30.0f * float(side), 0.0f);
        SceneObject& wall = At("wall", turn * Vec3{0, 5, 1.5f});
        wall.SetRotation(turn);
        wall.Add<BoxCollider>(Vec3{1, 10, 1});
    }
    Rng random;
    std::vector<Rigidbody*> beads;
    for (int i = 0; i < 200; ++i)
    {
        // Six columns, with beads 0.25 apart in height and at most 0.24 across. Bead 13 starts in
        // column 1 at height 1.0.
        const Vec3 column = Euler(0.0f, 60.0f * float(i % 6), 0.0f) * Vec3{0.6f, 0.5f + 0.25f * float(i / 6), 0};
        beads.push_back(&Ball(column + random.InSphere() * 0.02f, random.Float(0.1f, 0.12f)));
        beads.back()->Object().Add<Witness>();
    }
    Steps(150);
    for (const Rigidbody* bead : beads)
    {
        ASSERT_TRUE(bead->IsSleeping());
        ASSERT_GT(bead->Position().y, 0.08f);
        ASSERT_LT(Length(bead->Position() * Vec3{1, 0, 1}), 1.0f);
    }
}

TEST_F(Physics, ADiscMovedByTweensRidesOverAHillAndItsSeams)
{
    for (const auto& [from, to] : {std::pair{-2.0f, 2.0f}, {2.0f, 7.0f}, {7.0f, 30.0f}, {30.0f, 50.0f}})
        At("ground", {}).Add<MeshCollider>(Ground(from, to));
    SceneObject& runner = At("runner", {0, 0.5f, 0});
    runner.AddChild("blade").Add<CylinderCollider>(0.5f, 0.06f).friction = 1.0f;
    auto& body = runner.Add<Rigidbody>();
    body.constraints = Freeze::Rotation;

    Tween forward;
    float drawnZ = 0.0f;
    for (int frame = 0; frame < 480; ++frame)
    {
        runner.SetEulerAngles({0, 0, 90});
        forward.Kill();
        // The tween is replaced each frame, so only its fast start is ever used. With out-quad the
        // first 0.02 seconds cover 2.5 * (1 - 0.98 * 0.98) = 0.099, a speed of 4.95.
        forward = tween::MoveZ(body, body.Position().z + 2.5f, 1.0f);
        RunFrame();

        const Vec3 at = body.Position();
        SCOPED_TRACE(at.z);
        const RayHit ground = physics::Raycast({at, -kUp}).value();
        // The ray starts inside the disc, which casts pass over, and measures straight down; times
        // normal.y it becomes the distance square to the slope, from which the radius is taken.
        const float gap = ground.distance * ground.normal.y - 0.5f;
        ASSERT_GT(gap, -0.05f);
        if (at.z < 9.0f || at.z > 20.0f) // It flies off the crest.
        {
            ASSERT_LT(gap, 0.03f);
        }
        // At 4.95 up the steepest slope the disc rises at about 2.3, which must not be left in its
        // velocity.
        ASSERT_LT(body.velocity.y, 0.3f);
        ASSERT_LT(std::abs(at.x), 0.02f);

        const float drawnStep = runner.DrawMatrix()[3].z - drawnZ;
        drawnZ += drawnStep;
        if (frame > 2 && (at.z < 4.0f || at.z > 20.0f))
        {
            // A frame lasts 1/60 second and a step 0.02, so the drawn pose has to move evenly
            // between steps; body positions alone would stand still in some frames.
            ASSERT_NEAR(drawnStep * 60.0f, 4.95f, 0.15f);
        }
    }
    EXPECT_NEAR(body.Position().z / 8.0f, 4.95f, 0.25f);
}
