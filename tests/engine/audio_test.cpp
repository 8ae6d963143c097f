/*
 * Measures what audio sources add to the mix, with no device needed: running frames moves playback
 * on, and a recording hands back the samples. A clip is synthesised by its own function, and the
 * one in kUnheard fails the test when called, which shows that playback keeps time without
 * producing samples nobody asked for.
 */
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth.hpp"
#include "engine/frame_loop.hpp"
#include "engine/scene/scene_object.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
const AudioClip kHum{"hum", 0.5f, -12, [](Synth& synth) { synth.AddHum(200, 1); }, AudioClip::Kind::Loop};
const AudioClip kPing{"ping", 0.5f, -12, [](Synth& synth) { synth.Add(Tone{.length = 0.5f}); }};
const AudioClip kUnheard{"unheard", 1.0f, -12, [](Synth&) { FAIL() << "nobody is listening"; }};

struct AudioTest : testing::Test
{
    AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();

    static void RunFrames(int count)
    {
        while (count-- > 0)
            RunFrame();
    }
};

float Peak(std::span<const float> samples)
{
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST_F(AudioTest, KeepsTimeWithNobodyListening)
{
    source.clip = &kUnheard;
    source.pitch = 2.0f;
    source.SetTime(0.25f);
    source.Play();
    RunFrames(15);
    // Fifteen frames are 0.25 seconds, or 0.5 of the clip at double pitch. The 0.25 left then
    // takes 7.5 frames, so ten more are enough to end it.
    EXPECT_NEAR(source.Time(), 0.75f, 1e-4f);
    RunFrames(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio::PlayCount("unheard"), 1);
}

TEST_F(AudioTest, NoChangeToALoopClicksAndEachWayOfSilencingItWorks)
{
    // Destroying the source must come last, because the other ways still use it.
    const std::function<void()> silencers[] = {
        [&] { source.volume = -0.3f; }, [&] { source.mute = true; }, [&] { source.pitch = 0.0f; },
        [&] { source.Stop(); },         [&] { Destroy(source); },
    };
    source.clip = &kHum;
    source.loop = true;
    for (const auto& silence : silencers)
    {
        // Undoes what the previous way of silencing left behind.
        source.volume = source.pitch = 1.0f;
        source.mute = false;
        audio::StartRecording();
        source.Play();
        RunFrames(20);
        // Jumps in the middle of the wave, where a plain cut would leave a step.
        source.SetTime(0.3312f);
        RunFrames(40);
        silence();
        RunFrames(12);
        const std::vector<float> mix = audio::StopRecording();

        // The 60 frames before the silencing last one second, so this stretch from 0.9 seconds has
        // the loop at its full level, well after the jump.
        EXPECT_NEAR(Peak(std::span(mix).subspan(kSampleRate * 9 / 10, 1000)), 0.355f, 0.01f);
        EXPECT_LT(Peak(std::span(mix).last(1000)), 1e-3f);
        // A click is a big step between neighbouring samples, so the whole mix is searched,
        // including the start, the jump and the end.
        for (std::size_t i = 1; i < mix.size(); ++i)
            ASSERT_LT(std::abs(mix[i] - mix[i - 1]), 0.015f) << "at sample " << i;
    }
}

TEST_F(AudioTest, OneShotsAddUpButNeverClip)
{
    const auto peakOf = [&](int shots, float volume) {
        audio::StartRecording();
        while (shots-- > 0)
            source.PlayOneShot(&kPing, volume);
        // Longer than the half-second ping, so nothing rings on into the next measurement.
        RunFrames(40);
        return Peak(audio::StopRecording());
    };
    // Quiet shots must add up exactly, so whatever keeps loud mixes below 1 may not touch them.
    EXPECT_NEAR(peakOf(2, 0.2f), 2.0f * peakOf(1, 0.2f), 1e-3f);
    EXPECT_LT(peakOf(100, 5.0f), 1.0f);
}

TEST_F(AudioTest, AMissingDeviceIsOnlySilence)
{
    // SDL reads the driver's name when audio is opened, so this has to come first for the opening
    // to fail.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    audio::OpenDevice();
    source.PlayOneShot(&kUnheard);
    RunFrames(5);
    EXPECT_TRUE(source.IsPlaying());
    audio::CloseDevice();
}
} // namespace
