/*
 * Builds small musical figures by adding tones, hisses and marimba notes to the caller's Synth.
 * Partials and gains are multiples of the pitch and gain passed in, so a figure keeps its shape
 * when it is moved or softened.
 */
#include "art/sounds/gestures.hpp"

void gesture::Pop(Synth& synth, float at, float pitch, float gain)
{
    synth.Add(
        Tone{.at = at, .length = 0.09f, .from = pitch * 2.4f, .to = pitch * 0.7f, .gain = gain, .attack = 0.002f});
    synth.Add(Hiss{.at = at, .length = 0.02f, .from = pitch * 4.0f, .gain = gain * 0.25f, .attack = 0.001f});
}

void gesture::Thump(Synth& synth, float at, float pitch, float gain)
{
    synth.Add(
        Tone{.at = at, .length = 0.15f, .from = pitch * 1.7f, .to = pitch * 0.8f, .gain = gain, .overtone = 0.35f});
    synth.Add(Hiss{.at = at, .length = 0.04f, .from = pitch * 5.0f, .gain = gain * 0.2f});
}

void gesture::Bubbles(Synth& synth, float at, float seconds, int count, float pitch, float gain)
{
    const float gap = seconds / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
    {
        // Drawn once and kept, so that the bubble's end is 1.7 times its own start.
        const float from = pitch * synth.Random(1.0f, 2.0f);
        // Each bubble starts within the first 80 percent of its slot, so they stay in order
        // however the draws fall.
        synth.Add(Tone{.at = at + gap * (static_cast<float>(i) + synth.Random(0.0f, 0.8f)),
                       .length = synth.Random(0.035f, 0.07f),
                       .from = from,
                       .to = from * 1.7f,
                       .gain = gain * synth.Random(0.5f, 1.0f)});
    }
}

void gesture::Melody(Synth& synth, float at, float beat, std::initializer_list<int> steps, float gain, float ring)
{
    for (const int step : steps)
    {
        if (step != kRest)
            synth.Add(Marimba{.at = at, .pitch = Pentatonic(step), .gain = gain, .length = ring});
        // A rest moves the time on too, which keeps the later notes on the beat.
        at += beat;
    }
}
