/*
 * Tests small helpers of the core. The camera and panel tests start a bare game and step real
 * frames, while the curve, gradient and JSON tests are plain calls that need no game.
 */
#include "core/camera/camera_module.hpp"
#include "core/frame_rate.hpp"
#include "core/json_helper.hpp"
#include "core/util/math_utilities.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/screen.hpp"
#include "support/game_test.hpp"

using HelpersTest = GameTest;

TEST_F(HelpersTest, TheConstantWidthCameraWidensOnAPhoneAndHardlyNarrowsOnATablet)
{
    StartBare([] { SceneObject::Create("Camera").Add<Camera>().Object().Add<CameraConstantWidth>(); });
    // At 432 wide the aspect falls from 0.5625 to 0.45, so keeping the width takes tan(30) * 1.25
    // = 0.7217, a half angle of 35.82 and 71.635 in all. At 720 the same rule would give 46.83,
    // but the expected angle goes only a fifth of the way there from 60.
    for (const auto& [width, fieldOfView] : {std::pair{540, 60.0f}, {432, 71.635f}, {720, 57.365f}})
    {
        screen::SetSize(width, 960);
        game->Step();
        EXPECT_NEAR(Camera::Main()->fieldOfView, fieldOfView, 0.01f) << width;
    }
}

TEST_F(HelpersTest, ACloseUpReachesItsPoseAndIsNeverLeft)
{
    StartBare([] { SceneObject::Create("Camera").Add<Camera>(); });
    CameraModule module;
    module.ModuleInit();
    // The module is a plain local, so it is this hook that updates it during the wait.
    game->afterFrame = [&] { module.ModuleUpdate(); };
    module.SetCloseUpMode({1, 0, 0});
    // Asks for an immediate move after the close-up has begun; the pose below shows that it is
    // ignored.
    module.SetPosition({50, 50, 50}, true);
    game->Wait(0.75f);

    EXPECT_LT(Distance(Camera::Main()->Object().Position(), Vec3{1, 4, -19}), 0.001f);
    EXPECT_NEAR(Camera::Main()->Object().EulerAngles().x, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(module.GetFOV(), 45.0f);
}

TEST_F(HelpersTest, TheFrameTimePanelLeavesNothingBehind)
{
    StartBare([] { SceneObject::Create("Panel").Add<FPSPanel>(); });
    game->Step();
    EXPECT_FALSE(FindComponent<FPSPanel>());
    EXPECT_EQ(life_cycle::ObjectCount(), 1);
}

TEST(Parabola, MeasuresAnArcAndFindsAShareOfIt)
{
    const float whole = Parabola::GetArcLength(0.0f, 1.0f);
    EXPECT_NEAR(whole, 1.478935f, 1e-5f);
    // The call with a share returns the end point at which that share of the arc is reached, so
    // measuring up to that point must give half the length.
    EXPECT_NEAR(Parabola::GetArcLength(0.0f, Parabola::GetArcLength(0.0f, 1.0f, 0.5f)), whole / 2.0f, 0.002f);
}

TEST(Gradient, ABlendHasAKeyWhereverEitherSideHasOne)
{
    const Util::Gradient ramp{.colorKeys = {{0.0f, Rgb(0x000000)}, {1.0f, Rgb(0xFF0000)}}};
    const Util::Gradient black{.colorKeys = {{0.5f, Rgb(0x000000)}, {1.0f, Rgb(0x000000)}}};
    const Util::Gradient blend = Util::Gradient::Lerp(ramp, black, 0.5f);
    // The keys lie at 0, 0.5 and 1, with the shared one at 1 counted once. At 0.5 the ramp's red
    // is 0.5 and the other's is 0, so an even blend gives 0.25.
    EXPECT_EQ(blend.colorKeys.size(), 3u);
    EXPECT_FLOAT_EQ(blend.Evaluate(0.5f).r, 0.25f);
}

TEST(JsonHelper, WrapsAnArrayInItems)
{
    EXPECT_EQ(JsonHelper::ToJson(std::vector{1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[3]})"), std::vector{3});
}
