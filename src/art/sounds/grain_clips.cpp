// Grains, peas and seeds: the small creatures that are tapped, grown and painted.
#include "art/sounds/table_clips.hpp"

#include "app/audio/audio_manager.hpp"
#include "art/sounds/gestures.hpp"

namespace
{
using namespace gesture;

// The wobbling sweep climbs from 240 to 820. The marimba note lands on it at 0.09 s and rings
// until 0.29 s, so it sets the clip's length of 0.3 s.
void GrainGrow(Synth& synth)
{
    synth.Add(Tone{.length = 0.22f,
                   .from = 240,
                   .to = 820,
                   .attack = 0.02f,
                   .overtone = 0.15f,
                   .wobble = 0.04f,
                   .wobbleRate = 22});
    synth.Add(Marimba{.at = 0.09f, .pitch = Pentatonic(10), .gain = 0.35f, .length = 0.2f});
}

void GrainPaint(Synth& synth)
{
    synth.Add(Tone{.length = 0.12f, .from = 560, .to = 1050, .attack = 0.005f});
    // At a tenth of the tone's gain, the hiss adds only a little brush noise to the start.
    synth.Add(Hiss{.length = 0.07f, .from = 2600, .gain = 0.1f, .attack = 0.01f});
}

// A giggle.
void HappyGrainDance(Synth& synth)
{
    // Pitch points pair a fraction of the voice's length with a pitch, so 0 is its start and 1 its
    // end. The three syllables begin at 620, 740 and 800, each higher than the one before.
    synth.Add(
        Cheer{.length = 0.09f, .pitch = {{0, 620}, {1, 760}}, .from = vowel::eh, .attack = 0.015f, .release = 0.05f});
    synth.Add(Cheer{.at = 0.11f,
                    .length = 0.09f,
                    .pitch = {{0, 740}, {1, 880}},
                    .from = vowel::eh,
                    .attack = 0.015f,
                    .release = 0.05f});
    // The last syllable is twice as long and turns over: it peaks halfway, at 0.31 s of the clip,
    // and sinks a little.
    synth.Add(Cheer{.at = 0.22f,
                    .length = 0.18f,
                    .pitch = {{0, 800}, {0.5f, 1080}, {1, 1020}},
                    .from = vowel::eh,
                    .attack = 0.015f});
    // The beat equals the 0.11 s between the syllables, so each one gets a note beneath it. Change
    // the spacing in both places.
    Melody(synth, 0.0f, 0.11f, {7, 8, 10}, 0.25f, 0.18f);
}

// A squishy poke; the convoy uses it as its click.
void SadGrainTap(Synth& synth)
{
    // The pop falls from 864 to 252. The quieter tone enters 0.02 s later and ends at 0.14 s,
    // which leaves a squelch after the poke.
    Pop(synth, 0.0f, 360);
    synth.Add(
        Tone{.at = 0.02f, .length = 0.12f, .from = 700, .to = 420, .gain = 0.35f, .attack = 0.012f, .overtone = 0.4f});
    synth.Add(Hiss{.length = 0.08f, .from = 1500, .to = 700, .gain = 0.2f, .grains = 260});
}

// It wails away into the distance.
void SadGrainFly(Synth& synth)
{
    // The cry peaks a fifth of the way in, at about 0.1 s, and then sinks for the rest of its
    // length while the vowel closes from ah to oo.
    synth.Add(Cheer{.length = 0.52f,
                    .pitch = {{0, 640}, {0.2f, 930}, {1, 430}},
                    .from = vowel::ah,
                    .to = vowel::oo,
                    .release = 0.42f});
    synth.Add(Hiss{.length = 0.45f, .from = 2400, .to = 700, .gain = 0.15f, .attack = 0.06f, .focus = 2});
}

void PopcornPop(Synth& synth)
{
    // The attacks of 1 ms make the burst a crack and not a puff. The thin hiss that follows starts
    // at 0.015 s and ends at 0.095 s, just within the clip.
    synth.Add(Hiss{.length = 0.035f, .from = 1900, .gain = 0.7f, .attack = 0.001f});
    synth.Add(Tone{.length = 0.06f, .from = 1100, .to = 330, .attack = 0.001f});
    synth.Add(Hiss{.at = 0.015f, .length = 0.08f, .from = 3400, .gain = 0.15f, .grains = 300});
}

// The pod snaps and its seam gives.
void PeaOpen(Synth& synth)
{
    Pop(synth, 0.0f, 440);
    synth.Add(Hiss{.length = 0.04f, .from = 2800, .gain = 0.5f, .attack = 0.001f});
    // The seam starts at 0.03 s, before the snap's noise has ended at 0.04 s, so the two join. Its
    // sweep rises to 3200 and stops at 0.31 s of 0.32 s.
    synth.Add(Hiss{.at = 0.03f,
                   .length = 0.28f,
                   .from = 1500,
                   .to = 3200,
                   .gain = 0.5f,
                   .attack = 0.03f,
                   .focus = 2,
                   .grains = 110});
}

// Both layers sweep upwards, the tone 0.02 s behind the hiss, so that the seed seems to be plucked
// out.
void RemoveSeed(Synth& synth)
{
    synth.Add(Hiss{.length = 0.05f, .from = 1600, .to = 3600, .gain = 0.3f, .attack = 0.012f, .grains = 350});
    synth.Add(Tone{.at = 0.02f, .length = 0.1f, .from = 620, .to = 1750});
}

// Name, seconds, loudness and recipe, as in the other families. Keep each length at or above the
// end of the recipe's last sound, and keep the objects at namespace scope, since the manager is
// handed their addresses.
const AudioClip kGrainGrow{"grainFrowClip", 0.3f, -14, GrainGrow};
const AudioClip kGrainPaint{"grainPaintClip", 0.14f, -12, GrainPaint};
const AudioClip kHappyGrainDance{"happyGrainDanceClip", 0.42f, -14, HappyGrainDance};
const AudioClip kSadGrainTap{"sadGrainTapClip", 0.15f, -14, SadGrainTap};
const AudioClip kSadGrainFly{"sadGrainFlyAfterTapClip", 0.55f, -15, SadGrainFly};
const AudioClip kPopcornPop{"popcornPopClip", 0.1f, -16, PopcornPop};
const AudioClip kPeaOpen{"peaOpenOnPeelStartClip", 0.32f, -22, PeaOpen};
const AudioClip kRemoveSeed{"waterMelonRemoveSeed", 0.14f, -19, RemoveSeed};
} // namespace

// The field names are spelled as the manager declares them, so kGrainGrow belongs to
// grainFrowClip.
void AssignGrainClips(AudioManager& manager)
{
    manager.grainFrowClip = &kGrainGrow;
    manager.grainPaintClip = &kGrainPaint;
    manager.happyGrainDanceClip = &kHappyGrainDance;
    manager.sadGrainTapClip = &kSadGrainTap;
    manager.sadGrainFlyAfterTapClip = &kSadGrainFly;
    manager.popcornPopClip = &kPopcornPop;
    manager.peaOpenOnPeelStartClip = &kPeaOpen;
    manager.waterMelonRemoveSeed = &kRemoveSeed;
}
