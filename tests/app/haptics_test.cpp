/*
 * Steps the frame loop by hand and counts pulses to check the sound and vibration switches and the
 * trains of pulses. The expected counts are totals, so they hold only if counting starts from
 * zero.
 */
#include "app/audio/sounds.hpp"
#include "app/haptics/continuous_haptics.hpp"
#include "engine/frame_loop.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/scene_object.hpp"

#include <gtest/gtest.h>

namespace
{
using namespace ContinuousHaptics;

constexpr HapticType kLight = HapticType::LightImpact;

void RunFrames(int count)
{
    while (count-- > 0)
        RunFrame();
}

TEST(Switches, AFirstRunStoresSoundOnAndVibrationOff)
{
    Vibro::Pulse(kLight);
    EXPECT_EQ(platform::PulseCount(), 0);
    EXPECT_TRUE(prefs::Has("VibroIsOn"));
    EXPECT_TRUE(Sounds::IsOn());
    EXPECT_EQ(prefs::GetInt("SoundIsOn"), 1);
}

// The follower is told the stored setting at once, then each change; the last one comes after its
// owner is gone.
TEST(Switches, AFollowerHearsTheStoredSettingAndChangesWhileItLives)
{
    prefs::SetInt("SoundIsOn", 0);
    std::vector<bool> heard;
    {
        const Referable owner;
        Sounds::Follow(owner, [&](bool on) { heard.push_back(on); });
        Sounds::SetOn(true);
    }
    Sounds::SetOn(false);
    EXPECT_EQ(heard, (std::vector{false, true}));
}

// A train of no pulses blocks nothing. Three pulses over 0.6 seconds fall at 0, 0.2 and 0.4, so a
// request after 30 frames is still turned away. The forced train of 9 seconds ends with its owner.
TEST(HapticTrains, OneRunsAtATimeAndOneCutShortBlocksNoOther)
{
    Vibro::SetOn(true);
    auto& owner = SceneObject::Create("owner").Add<Component>();
    ContinuousHaptic(owner, kLight, 1.0f, 0);
    ContinuousHaptic(owner, kLight, 0.6f, 3);
    EXPECT_EQ(platform::PulseCount(), 1);
    RunFrames(30);
    ContinuousHaptic(owner, kLight, 0.6f, 3);
    EXPECT_EQ(platform::PulseCount(), 3) << "the train lasts one delay beyond its last pulse";

    ContinuousHapticForced(owner, kLight, 9.0f, 2);
    EXPECT_EQ(platform::PulseCount(), 4);
    Destroy(owner.Object());
    RunFrame();
    ContinuousHaptic(SceneObject::Create("next").Add<Component>(), kLight, 0.25f);
    RunFrames(60);
    EXPECT_EQ(platform::PulseCount(), 9);
}
} // namespace
