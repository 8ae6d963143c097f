// What the loop channel plays while the finger peels, toasts or pours.
#include "art/sounds/table_clips.hpp"

#include "app/audio/audio_manager.hpp"
#include "art/sounds/gestures.hpp"

namespace
{
using namespace gesture;

// Dry, papery fibres.
void HuskPeel(Synth& synth)
{
    // Neither bed sets a start or a length, unlike the hisses in the one-shot recipes. The bright
    // one carries the sound, and the lower one, with fewer grains, adds coarser crackle at half
    // the gain.
    synth.AddBed(Hiss{.from = 2600, .focus = 0.9f, .grains = 170});
    synth.AddBed(Hiss{.from = 900, .gain = 0.5f, .focus = 2, .grains = 60});
}

// Soft and sticky.
void BananaPeel(Synth& synth)
{
    synth.AddBed(Hiss{.from = 1000, .focus = 1.6f, .grains = 330});
    synth.AddBed(Hiss{.from = 2700, .gain = 0.3f, .grains = 70});
    // Bubbles are spread over the synth's whole length and not over a fixed time, so they still
    // fill the loop if its length changes.
    Bubbles(synth, 0.0f, synth.Length(), 14, 350, 0.15f);
}

// A little zip.
void PeaPeel(Synth& synth)
{
    synth.AddBed(Hiss{.from = 1800, .focus = 3.5f, .grains = 240});
    synth.AddBed(Hiss{.from = 700, .gain = 0.5f, .focus = 4, .grains = 120});
    // A fast, deep tremolo chops the rustle into the teeth of the zip.
    synth.Tremolo(32, 0.7f);
}

// Thick pith tearing, in a mist of zest.
void OrangePeel(Synth& synth)
{
    synth.AddBed(Hiss{.from = 1350, .focus = 1.4f, .grains = 110});
    // The mist has no grains set and a gain of only 0.16, so it stays a faint, high layer behind
    // the tearing.
    synth.AddBed(Hiss{.from = 4600, .gain = 0.16f});
    Bubbles(synth, 0.0f, synth.Length(), 10, 800, 0.12f);
}

// A small flame, sizzling.
void Torch(Synth& synth)
{
    // The low bed is the body of the flame. The high one below, with only 45 grains, gives
    // separate spits.
    synth.AddBed(Hiss{.from = 380, .gain = 0.8f, .focus = 0.8f});
    synth.Tremolo(11, 0.25f);
    synth.AddBed(Hiss{.from = 4200, .gain = 0.7f, .grains = 45});
}

void JuicePour(Synth& synth)
{
    synth.AddBed(Hiss{.from = 1500, .gain = 0.3f, .grains = 400});
    // Over 2 s the 26 low, loud bubbles come about every 0.077 s and can be told apart. The 70
    // higher ones come about every 0.029 s, less than the shortest bubble lasts, so they blur into
    // a stream.
    Bubbles(synth, 0.0f, synth.Length(), 26, 280, 0.8f);
    Bubbles(synth, 0.0f, synth.Length(), 70, 650, 0.45f);
}

// The last field marks the clip as a loop; the one-shot clips leave it out.
const AudioClip kHuskPeel{"peelLoopClip", 1.5f, -19, HuskPeel, AudioClip::Kind::Loop};
const AudioClip kBananaPeel{"bananaPeelLoop", 1.5f, -19, BananaPeel, AudioClip::Kind::Loop};
const AudioClip kPeaPeel{"peaPeelLoopClip", 1.2f, -20, PeaPeel, AudioClip::Kind::Loop};
const AudioClip kOrangePeel{"orangePeelLoopClip", 1.5f, -19, OrangePeel, AudioClip::Kind::Loop};
const AudioClip kTorch{"popcornTouchLoopClip", 1.5f, -21, Torch, AudioClip::Kind::Loop};
const AudioClip kJuicePour{"juicePourLoop", 2.0f, -18, JuicePour, AudioClip::Kind::Loop};
} // namespace

void AssignLoopClips(AudioManager& manager)
{
    manager.peelLoopClip = &kHuskPeel;
    manager.bananaPeelLoop = &kBananaPeel;
    manager.peaPeelLoopClip = &kPeaPeel;
    manager.orangePeelLoopClip = &kOrangePeel;
    manager.popcornTouchLoopClip = &kTorch;
    manager.juicePourLoop = &kJuicePour;
}
