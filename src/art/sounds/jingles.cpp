// The two tunes.
#include "art/sounds/table_clips.hpp"

#include "app/audio/audio_manager.hpp"
#include "art/sounds/gestures.hpp"

namespace
{
using namespace gesture;

// Three voices sing steps 3, 5 and 7 as a chord. Each enters up to 0.06 s late at random, so they
// sound like a small crowd.
void Hooray(Synth& synth, float at)
{
    for (const int step : {3, 5, 7})
    {
        const float pitch = Pentatonic(step);
        // Each voice scoops up from 0.8 of its note, reaches it after 0.175 s, holds it until 0.49
        // s and then sags.
        synth.Add(Cheer{.at = at + synth.Random(0.0f, 0.06f),
                        .length = 0.7f,
                        .pitch = {{0, pitch * 0.8f}, {0.25f, pitch}, {0.7f, pitch}, {1, pitch * 0.9f}},
                        .from = vowel::ee,
                        .to = vowel::eh,
                        .gain = 0.5f,
                        .attack = 0.06f,
                        .release = 0.4f});
    }
}

// A party popper, a run up the scale and a hooray.
void LevelWon(Synth& synth)
{
    constexpr float kBeat = 0.11f;
    // The lead has ten steps, rests included, and the bass has five of double length, so both run
    // out at 1.1 s, just as the finale starts. Adding a step means changing this count.
    constexpr float kFinale = 10 * kBeat;
    Pop(synth, 0.0f, 330);
    synth.Add(Hiss{.length = 0.5f, .from = 4200, .to = 2200, .gain = 0.25f, .grains = 90});
    Melody(synth, 0.0f, kBeat, {5, 7, 8, 10, kRest, 8, 10, kRest, 11, 12});
    Melody(synth, 0.0f, 2 * kBeat, {-5, 0, -1, 2, -2}, 0.7f);
    // A beat of 0.018 s turns the run into a strummed chord.
    Melody(synth, kFinale, 0.018f, {-5, 3, 7, 10, 13}, 0.6f, 1.2f);
    Melody(synth, kFinale + 3 * kBeat, 0.06f, {12, 13, 15, 17}, 0.2f, 0.6f);
    Hooray(synth, kFinale);
    synth.Echo(0.07f, 0.18f);
}

// Two bouncy bars for a new friend.
void KobbitDance(Synth& synth)
{
    constexpr float kBeat = 0.14f;
    // Sixteen lead steps and eight double bass steps fill 2.24 s exactly.
    constexpr float kFinale = 16 * kBeat;
    Melody(synth, 0.0f, kBeat, {7, kRest, 8, 7, 9, kRest, 8, kRest, 7, 8, 9, 10, kRest, 9, 11, kRest}, 1.0f, 0.32f);
    Melody(synth, 0.0f, 2 * kBeat, {-5, -2, -5, -2, -1, 2, -2, 1}, 0.8f, 0.3f);
    // The shaker starts one beat in and skips every other beat, so its eight strokes fall between
    // the bass notes.
    for (float at = kBeat; at < kFinale; at += 2 * kBeat)
        synth.Add(Hiss{.at = at, .length = 0.07f, .from = 5500, .gain = 0.2f, .attack = 0.012f});
    Melody(synth, kFinale, 0.018f, {-5, 3, 7, 10}, 0.7f, 0.85f);
    Hooray(synth, kFinale);
    synth.Echo(0.07f, 0.15f);
}

const AudioClip kLevelWon{"partyHardClip", 2.6f, -16, LevelWon};
const AudioClip kKobbitDance{"kobbitDanceClip", 3.3f, -15, KobbitDance};
} // namespace

void AssignJingles(AudioManager& manager)
{
    manager.partyHardClip = &kLevelWon;
    manager.kobbitDanceClip = &kKobbitDance;
}
