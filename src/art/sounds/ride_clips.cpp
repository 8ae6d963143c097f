/*
 * Voices one long cry in three clips, a beginning, a loop and an ending, all sung by three Cheer
 * voices on the notes in kRiders. The beginning arrives on those notes, the loop drifts closely
 * round them and the ending leaves from them, so the parts join in pitch. Changing kRiders retunes
 * all three at once.
 */
#include "art/sounds/ride_clips.hpp"

#include "engine/audio/synth.hpp"

namespace
{
// The note that each voice holds.
constexpr int kRiders[] = {5, 7, 8};

void WeeeBegin(Synth& synth)
{
    for (const int step : kRiders)
    {
        const float pitch = Pentatonic(step);
        // The latest entry ends at 0.88 s, inside the clip's 0.9 s.
        synth.Add(Cheer{.at = synth.Random(0.0f, 0.08f),
                        .length = 0.8f,
                        .pitch = {{0, pitch * 0.6f}, {0.4f, pitch * 1.06f}, {1, pitch}},
                        .attack = 0.08f,
                        .release = 0.4f});
    }
}

// The riders take breath in turn, with the wind in their ears.
void WeeeMiddle(Synth& synth)
{
    synth.AddBed(Hiss{.from = 800, .gain = 0.15f, .focus = 0.8f});
    float at = 0.0f;
    for (const int step : kRiders)
    {
        const float pitch = Pentatonic(step);
        synth.Add(Cheer{.at = at,
                        .length = 1.7f,
                        .pitch = {{0, pitch * 0.95f}, {0.4f, pitch * 1.02f}, {1, pitch * 0.97f}},
                        .from = vowel::ee,
                        .attack = 0.5f,
                        .release = 0.6f});
        // Dividing the loop by the number of riders spaces the entries evenly, here at 0, 0.67 and
        // 1.33 s. The voices then never swell or fade all at once.
        at += synth.Length() / std::size(kRiders);
    }
}

void WeeeEnd(Synth& synth)
{
    for (const int step : kRiders)
    {
        const float pitch = Pentatonic(step);
        // Random lengths let the riders stop raggedly, yet the longest still fits 0.9 s.
        synth.Add(Cheer{.length = synth.Random(0.7f, 0.88f),
                        .pitch = {{0, pitch}, {0.25f, pitch * 1.03f}, {1, pitch * 0.6f}},
                        .from = vowel::ee,
                        .to = vowel::oh,
                        .release = 0.55f});
    }
}
} // namespace

const AudioClip clips::weeeBegin{"weeeBegin", 0.9f, -16, WeeeBegin};
const AudioClip clips::weeeMiddle{"weeeMiddle", 2.0f, -22, WeeeMiddle, AudioClip::Kind::Loop};
const AudioClip clips::weeeEnd{"weeeEnd", 0.9f, -18, WeeeEnd};
