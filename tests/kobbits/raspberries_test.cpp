/*
 * Covers two raspberry games. The level game is driven through JSON records: played to the end,
 * left halfway, and tapped grain by grain. The plain one is built in code as a toy of three
 * grains, so its healing and painting can be followed by counting the grains in the scene.
 */
#include "support/mini_game_test.hpp"

#include "engine/render/camera.hpp"
#include "kobbits/plain_raspberry/raspberry.hpp"
#include "kobbits/raspberries/raspberries_object.hpp"

namespace
{
using RaspberriesTest = MiniGameTest;

constexpr const char* kPairs =
    R"({"Kobbit":2,"CountKobbits":2,"match2Mechanic":{"pairesAmount":4},"drawMechanic":{"drawPercent":0.6}})";

TEST_F(RaspberriesTest, EachModeIsPlayedToTheClaimScreen)
{
    ExpectPlayable({
        kPairs,
        R"({"Kobbit":2,"IsQueue":true,"CountKobbits":2,"removeBadMechanic":{"amount":2},"drawMechanic":{"drawPercent":1}})",
        R"({"Kobbit":2,"removeBadMechanic":{"amount":3}})",
        R"({"Kobbit":2})",
    });
}

TEST_F(RaspberriesTest, RecordsThatAskTooMuchCanStillBeFinished)
{
    ExpectPlayable({
        R"({"Kobbit":2,"match2Mechanic":{"pairesAmount":9}})",
        R"({"Kobbit":2,"IsQueue":true,"CountKobbits":3,"match2Mechanic":{"pairesAmount":1}})",
        R"({"Kobbit":2,"CountKobbits":2,"removeBadMechanic":{"amount":4},"drawMechanic":{"drawPercent":2}})",
        R"({"Kobbit":2,"CountKobbits":4,"match2Mechanic":{"pairesAmount":4},"drawMechanic":{"drawPercent":1}})",
    });
}

TEST_F(RaspberriesTest, CanBeLeftInMidAction)
{
    ExpectCleanExits(kPairs, 2.5f);
}

TEST_F(RaspberriesTest, ATapTakesTheDrupeletUnderItAndNotASickNeighbour)
{
    StartWithLevels(R"({"Kobbit":2,"IsQueue":true,"CountKobbits":6,"removeBadMechanic":{"amount":4}})");
    ASSERT_TRUE(Shows("Remove bad"));
    const RaspberriesObject& level = *FindComponent<RaspberriesObject>();
    while (level.currentStage < level.countStagesAll)
    {
        game->Wait(3.0f);
        std::vector<Ref<RaspberryGrainObject>> sick = level.SickOnSide();
        // Four are tapped at each step, the amount in the record. The side must show at least that
        // many, since resize would fill a shorter list with empty refs.
        sick.resize(4);
        for (const Ref<RaspberryGrainObject>& grain : sick)
        {
            game->Tap(look::OnScreen(grain->Object()));
            game->Wait(0.4f);
            // This looks at the very grain aimed at, so a tap that took a neighbour instead fails
            // here and reports the row and the step.
            ASSERT_TRUE(grain->IsFlying()) << "row " << grain->Row << " at step " << level.currentStage;
        }
    }
}

RaspberryGrain& BuildToyGrain(SceneObject& root)
{
    root.Add<MeshRenderer>(Share(Mesh{}), nullptr);
    root.Add<Rigidbody>();
    root.Add<SphereCollider>(0.4f);
    return root.Add<RaspberryGrain>();
}

// Three drupelets in a column, of which the first two are bad.
void BuildToy(SceneObject& root)
{
    auto& toy = root.Add<Raspberry>();
    toy._grainRoot = root;
    toy._grainObject = BuildToyGrain;
    for (MaterialPtr* material : {&toy._healthyMaterial, &toy._paintedMaterial, &toy._sickMaterial})
        *material = Share(Material{});
    // The first step holds the pair A and B; the second has no bad grains and a rotation of 120
    // degrees.
    toy._settings = {
        {.Rotation = {}, .BadGrains = {BuildToyGrain(root.AddChild("A", kUp)), BuildToyGrain(root.AddChild("B"))}},
        {.Rotation = {0.0f, 120.0f, 0.0f}, .BadGrains = {}},
    };
    BuildToyGrain(root.AddChild("C", -kUp));
}

TEST_F(RaspberriesTest, ThePlainOneHealsAPairAndPulsesOnceAllIsPainted)
{
    StartBare([] {
        SceneObject::Create("Camera").Add<Camera>().Object().SetPosition(-kForward * 8.0f);
        Instantiate(BuildToy);
    });
    const auto grains = FindComponents<RaspberryGrain>();
    const auto tap = [&](std::initializer_list<int> indices) {
        for (const int index : indices)
            game->Tap(look::OnScreen(grains[index]->Object()));
    };

    // Neither a healthy grain between the two bad ones nor a second tap on the same one makes a
    // pair, so the count stays at 3. The next tap, on 0, completes the pair and two more grains
    // appear, 3 + 2 = 5.
    tap({0, 2, 1, 1});
    EXPECT_EQ(FindComponents<RaspberryGrain>().size(), 3u);
    tap({0});
    EXPECT_EQ(FindComponents<RaspberryGrain>().size(), 5u);
    // The change takes time: the old grain is still bad after 1.8 s, and by 3.3 s both are healthy
    // and the two extra grains are gone.
    game->Wait(1.8f);
    EXPECT_FALSE(grains[0]->IsHealthy());
    game->Wait(1.5f);
    EXPECT_TRUE(grains[0]->IsHealthy() && grains[1]->IsHealthy());
    EXPECT_EQ(FindComponents<RaspberryGrain>().size(), 3u);

    // With 0 and 1 tapped, grain 2 is still unpainted and nothing may pulse yet. Its tap completes
    // the set, and grain 0 grows along with it.
    tap({0, 1});
    EXPECT_FALSE(tween::IsTweening(grains[0]->Object()));
    tap({2});
    game->Wait(0.3f);
    EXPECT_GT(grains[0]->Object().LocalScale().x, 1.1f);
}
} // namespace
