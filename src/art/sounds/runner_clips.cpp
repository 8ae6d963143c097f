/*
 * Holds the recipes for slicing, the saw, the bomb and the explosion, and the clips that play
 * them. The three slices are templates over a pitch, so that variants of one texture differ only
 * in that number. The header's extern declarations are what make the const clips at the end
 * visible to other files, so each definition needs its declaration there.
 */
#include "art/sounds/runner_clips.hpp"

#include "art/sounds/gestures.hpp"

namespace
{
using namespace gesture;

template <int Pitch>
void SliceJuicy(Synth& synth)
{
    // The sweep is tied to the pitch: for 300 it falls from 2700 to 900, and the bubbles below
    // start from 540 upwards.
    synth.Add(Hiss{.length = 0.2f, .from = Pitch * 9, .to = Pitch * 3, .gain = 0.8f, .attack = 0.008f, .grains = 320});
    Pop(synth, 0.005f, Pitch, 0.8f);
    Bubbles(synth, 0.04f, 0.15f, 4, Pitch * 1.8f, 0.3f);
}

template <int Pitch>
void SliceCrisp(Synth& synth)
{
    // The attack of 2 ms and the short marimba knock make the bite hard. For 420 the hiss falls
    // only from 2940 to 1680, so it stays bright.
    synth.Add(Hiss{.length = 0.19f, .from = Pitch * 7, .to = Pitch * 4, .attack = 0.002f, .grains = 130});
    synth.Add(Marimba{.pitch = Pitch, .gain = 0.7f, .length = 0.07f});
}

template <int Pitch>
void SliceSoft(Synth& synth)
{
    // A slower attack, many grains and a deeper fall, from 1470 to 420 for 210, take the edge off
    // the cut.
    synth.Add(Hiss{.length = 0.2f, .from = Pitch * 7, .to = Pitch * 2, .attack = 0.015f, .focus = 2, .grains = 400});
    Thump(synth, 0.0f, Pitch, 0.8f);
}

// A clang, whose overtones belong to no scale, and a spray of sparks.
void SawHitMetal(Synth& synth)
{
    Thump(synth, 0.0f, 130);
    // Dividing length and gain by the root of the ratio lets the high partials start softer and
    // die sooner, as they do in struck metal. At 4.07 the root is about 2, so that partial lasts
    // about 0.45 s with a gain of about 0.3.
    for (const float ratio : {1.0f, 1.51f, 2.76f, 4.07f, 5.4f})
        synth.Add(Tone{.length = 0.9f / std::sqrt(ratio),
                       .from = 470 * ratio,
                       .gain = 0.6f / std::sqrt(ratio),
                       .attack = 0.001f,
                       .wobble = 0.006f});
    synth.Add(Hiss{.length = 0.3f, .from = 4500, .to = 2500, .gain = 0.5f, .grains = 140});
}

// A magic swell, a plop, and the fuse catches.
void ChangeIntoBomb(Synth& synth)
{
    synth.Add(
        Tone{.length = 0.4f, .from = 170, .to = 620, .gain = 0.7f, .attack = 0.12f, .overtone = 0.3f, .wobble = 0.07f});
    Melody(synth, 0.0f, 0.05f, {5, 7, 8, 10, 12}, 0.4f, 0.25f);
    // The five notes start from 0 to 0.2 s, so the plop comes after the last of them has begun.
    // The fuse follows at 0.3 s and burns to the clip's end at 0.9 s.
    Pop(synth, 0.27f, 240);
    synth.Add(Hiss{.at = 0.3f, .length = 0.6f, .from = 4800, .gain = 0.4f, .attack = 0.08f, .grains = 170});
}

// A round boom, then pulp raining down.
void Explode(Synth& synth)
{
    synth.Add(Tone{.length = 0.8f, .from = 170, .to = 42, .gain = 1.2f, .overtone = 0.5f});
    synth.Add(Hiss{.length = 1.2f, .from = 750, .to = 110, .focus = 0.6f});
    synth.Add(Hiss{.length = 0.7f, .from = 2600, .to = 900, .gain = 0.4f, .grains = 90});
    // The pulp waits until 0.3 s so that the boom is heard first. Its last bubble is over by about
    // 1.26 s, inside 1.4 s.
    Bubbles(synth, 0.3f, 0.9f, 14, 380, 0.14f);
}

// A toy motor, and teeth ticking over the ground.
void SawLoop(Synth& synth)
{
    // Whole multiples of one note fuse into a single buzzing pitch, unlike the ratios of the
    // clang. Each is weaker in proportion, down to a gain of about 0.07 for the sixth.
    for (const float harmonic : {1.0f, 2.0f, 3.0f, 4.0f, 6.0f})
        synth.AddHum(Pentatonic(-5) * harmonic, 0.4f / harmonic);
    synth.AddBed(Hiss{.from = 2100, .gain = 0.4f, .focus = 2.5f, .grains = 500});
    synth.Tremolo(26, 0.35f);
}
} // namespace

// The number in angle brackets is the only thing that differs within a family.
const AudioClip clips::sliceJuicy1{"sliceJuicy1", 0.26f, -20, SliceJuicy<300>};
const AudioClip clips::sliceJuicy2{"sliceJuicy2", 0.26f, -20, SliceJuicy<370>};
const AudioClip clips::sliceJuicy3{"sliceJuicy3", 0.26f, -20, SliceJuicy<450>};
const AudioClip clips::sliceCrisp1{"sliceCrisp1", 0.2f, -21, SliceCrisp<420>};
const AudioClip clips::sliceCrisp2{"sliceCrisp2", 0.2f, -21, SliceCrisp<520>};
const AudioClip clips::sliceSoft1{"sliceSoft1", 0.22f, -20, SliceSoft<210>};
const AudioClip clips::sliceSoft2{"sliceSoft2", 0.22f, -20, SliceSoft<260>};
const AudioClip clips::sawHitMetal{"sawHitMetal", 0.9f, -15, SawHitMetal};
const AudioClip clips::changeIntoBomb{"changeIntoBomb", 0.9f, -17, ChangeIntoBomb};
const AudioClip clips::explode{"explode", 1.4f, -12, Explode};
const AudioClip clips::sawLoop{"sawLoop", 1.0f, -28, SawLoop, AudioClip::Kind::Loop};
