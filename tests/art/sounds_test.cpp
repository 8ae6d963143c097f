/*
 * Plays the game's sounds without a listener and judges the samples that come out. The first test
 * reads the clips directly; the others build the audio manager, play through its static calls and
 * let IsHeardWithin run frames and record the mix. Whether sound is on is shared state, so each
 * test that depends on it sets it before playing.
 */
#include "app/audio/audio_manager.hpp"
#include "app/audio/sounds.hpp"
#include "art/sounds/audio_manager_template.hpp"
#include "art/sounds/ride_clips.hpp"
#include "art/sounds/runner_clips.hpp"
#include "engine/audio/audio.hpp"
#include "engine/frame_loop.hpp"
#include "engine/scene/template.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace
{
// Runs the frames itself, so whatever is playing moves on with each call. A peak up to 0.02 counts
// as silence.
bool IsHeardWithin(int frames)
{
    audio::StartRecording();
    while (frames-- > 0)
        RunFrame();
    return std::ranges::any_of(audio::StopRecording(), [](float sample) { return std::abs(sample) > 0.02f; });
}

TEST(SoundClips, AreAudibleAndFreeOfClicksClippingAndOffset)
{
    // Without a clip known to loop, the looping branch below might never run and nobody would
    // notice.
    ASSERT_TRUE(clips::sawLoop.IsLoop() && clips::weeeMiddle.IsLoop());
    for (const AudioClip* clip : AudioClip::All())
    {
        SCOPED_TRACE(clip->Name());
        const auto samples = clip->Samples();
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_GT(high, 2000);
        // Negating the lowest sample makes both swings heights, and the larger one is limited.
        EXPECT_LT(std::max<int>(high, -low), 30000);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples), 0.0, 30.0);

        // Going into a loop again, or from silence into a shot and back, is no bigger a step than those around it.
        int step = 0;
        // The first 40 samples show how big an ordinary step is. If the largest is 20, the jump
        // from a loop's last sample to its first may be 30.
        for (std::size_t i = 1; i < 40; ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        if (clip->IsLoop())
            EXPECT_LE(std::abs(samples.front() - samples.back()), step * 3 / 2);
        else
            EXPECT_LE(std::abs(samples.front()) + std::abs(samples.back()), 2);
    }
}

TEST(SoundTable, EveryRowIsHeardButOnlyWithSoundOn)
{
    using enum SoundName;
    Instantiate(BuildAudioManager);
    // MetaClick has to stay the last name, because those after it would not be visited.
    for (int i = 0; i <= static_cast<int>(MetaClick); ++i)
    {
        const auto name = static_cast<SoundName>(i);
        const bool hasRow =
            name != PeelLoop && name != PopcornTochLoop && name != JuicePourLoop && name != FruitTransporterMove;
        for (const bool on : {false, true})
        {
            Sounds::SetOn(on);
            for (int times = 0; times < 3; ++times) // some rows are all but silent now and then
                AudioManager::PlaySound(name);
            EXPECT_EQ(IsHeardWithin(20), on && hasRow) << "sound " << i;
        }
        // A sound still ringing here would be taken for the next name's.
        for (const auto& source : AudioManager::Instance->Object().GetAll<AudioSource>())
            source->Stop();
    }
}

TEST(SoundTable, AClipAtTheCallersLevelPlaysOnceAndLeavesTheTableAlone)
{
    const AudioManager& manager = Instantiate(BuildAudioManager);
    for (const bool isOneShot : {true, false})
    {
        AudioManager::PlaySound(SoundName::Merge, 0.0f, 1.0f, isOneShot);
        EXPECT_FALSE(IsHeardWithin(20));
        AudioManager::PlaySound(SoundName::Merge, 0.8f, 1.0f, isOneShot);
        EXPECT_TRUE(IsHeardWithin(20));
        AudioManager::StopAll();
    }
    // Two plays in each of the two modes, the silent ones included.
    EXPECT_EQ(audio::PlayCount(manager.mergeClip->Name()), 4);
    EXPECT_EQ(manager.defaultAudioSource->volume, 1.0f);
}

TEST(SoundTable, TheLoopFadesEvenIfSoundWasOffAtLaunch)
{
    Sounds::SetOn(false);
    Instantiate(BuildAudioManager);
    AudioManager::PlayLoop(1.0f);
    EXPECT_FALSE(IsHeardWithin(5));

    Sounds::SetOn(true);
    AudioManager::UpdateFruit(KOBBIT_AVOKADO);
    EXPECT_EQ(audio::PlayCount("bananaPeelLoop"), 1);
    AudioManager::PlayLoop(0.2f);
    EXPECT_FALSE(IsHeardWithin(1));
    AudioManager::PlayLoopAdd(0.8f);
    // The loop must be heard within these 22 frames and have faded out by their end, since the
    // next 60 are required to be silent.
    EXPECT_TRUE(IsHeardWithin(22));
    EXPECT_FALSE(IsHeardWithin(60));
}
} // namespace
