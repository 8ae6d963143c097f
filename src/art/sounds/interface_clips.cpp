// Buttons, hints and the prize box.
#include "art/sounds/table_clips.hpp"

#include "app/audio/audio_manager.hpp"
#include "art/sounds/gestures.hpp"

namespace
{
using namespace gesture;

// The fingers land a moment before the cupped palms.
template <int Pitch>
void HandClap(Synth& synth)
{
    // With the main slap at 0.018 s these make three hits 9 ms apart, too close to be heard as
    // separate claps.
    for (const float at : {0.0f, 0.009f})
        synth.Add(Hiss{.at = at, .length = 0.016f, .from = Pitch * 1.4f, .gain = 0.6f, .attack = 0.001f});
    // Pitch can go into a float field inside braces without a cast because it is a compile-time
    // constant; an ordinary int variable would be a narrowing error here.
    synth.Add(Hiss{.at = 0.018f, .length = 0.13f, .from = Pitch, .attack = 0.001f, .focus = 1.6f});
    // The body of the clap lies well below the noise: for 1000 it slides from 400 to 250.
    synth.Add(Tone{.at = 0.018f, .length = 0.05f, .from = Pitch * 0.4f, .to = Pitch * 0.25f, .gain = 0.5f});
    synth.Echo(0.031f, 0.18f);
}

// Both layers last 0.09 s, so the click fits its 0.1 s and leaves no tail when buttons are pressed
// quickly.
void Click(Synth& synth)
{
    Pop(synth, 0.0f, 520);
    synth.Add(Marimba{.pitch = Pentatonic(10), .gain = 0.3f, .length = 0.09f});
}

// A match being struck, with a twinkle.
void TouchAppear(Synth& synth)
{
    synth.Add(Hiss{.length = 0.35f, .from = 500, .to = 2600, .gain = 0.8f, .attack = 0.07f});
    // The notes start at 0.06, 0.13 and 0.2 s. The last one rings until 0.55 s, well after the
    // hiss has gone.
    Melody(synth, 0.06f, 0.07f, {8, 10, 13}, 0.6f, 0.35f);
}

void Rotate(Synth& synth)
{
    // The long attack puts the peak about a third of the way in, which makes a swish and not a
    // burst.
    synth.Add(Hiss{.length = 0.44f, .from = 380, .to = 2200, .attack = 0.14f, .focus = 2.2f});
    synth.Add(Tone{.length = 0.36f, .from = 190, .to = 430, .gain = 0.25f, .attack = 0.12f});
}

// Two things gulp into one.
void Merge(Synth& synth)
{
    synth.Add(Tone{.length = 0.11f, .from = 260, .to = 780});
    // The first note starts at 0.07 s, before the rising gulp ends at 0.11 s, so the gulp runs
    // into the tune.
    Melody(synth, 0.07f, 0.065f, {8, 10, 12}, 0.7f, 0.35f);
    synth.Echo(0.05f, 0.15f);
}

void BoxJump(Synth& synth)
{
    Thump(synth, 0.0f, 150, 0.8f);
    // The spring follows the thump by 0.01 s. It climbs from 180 to 440 with a strong wobble and
    // ends at 0.29 s of 0.3 s.
    synth.Add(Tone{
        .at = 0.01f, .length = 0.28f, .from = 180, .to = 440, .overtone = 0.3f, .wobble = 0.09f, .wobbleRate = 24});
}

// A slide whistle winds up to the moment when the box bursts.
void ClickOnReadyBox(Synth& synth)
{
    Pop(synth, 0.0f, 380);
    synth.Add(
        Tone{.at = 0.04f, .length = 0.8f, .from = 260, .to = 1150, .gain = 0.45f, .attack = 0.4f, .wobble = 0.03f});
    // The burst is at 0.58 s, and the pop below uses the same time, so move both together. The
    // whistle goes on beneath them until 0.84 s, and this hiss ends at 0.93 s, near the clip's
    // end.
    synth.Add(Hiss{.at = 0.58f, .length = 0.35f, .from = 3800, .to = 1800, .gain = 0.4f, .grains = 120});
    Pop(synth, 0.58f, 300, 1.2f);
}

void FruitFallInsideBox(Synth& synth)
{
    // The thump, the hiss and the pop all start at 0 so that they are heard as one impact.
    Thump(synth, 0.0f, 190);
    synth.Add(Hiss{.length = 0.1f, .from = 520, .gain = 0.35f, .focus = 5});
    Pop(synth, 0.0f, 330, 0.4f);
}

void BoxLidSnap(Synth& synth)
{
    synth.Add(Hiss{.length = 0.03f, .from = 1700, .gain = 0.6f, .attack = 0.001f, .focus = 3});
    // The first hiss is the lid touching. At 0.045 s this hiss, the marimba note and the thump
    // strike together as the snap, so their start times must stay equal.
    synth.Add(Hiss{.at = 0.045f, .length = 0.06f, .from = 2500, .gain = 0.8f, .attack = 0.001f, .focus = 3});
    synth.Add(Marimba{.at = 0.045f, .pitch = Pentatonic(7), .gain = 0.5f, .length = 0.12f});
    Thump(synth, 0.045f, 170);
}

// Name, seconds, loudness and recipe. The manager is handed the addresses of these objects, so
// they must outlive the call that assigns them.
const AudioClip kClick{"clickClip", 0.1f, -17, Click};
const AudioClip kTouchAppear{"touchApearClip", 0.6f, -21, TouchAppear};
const AudioClip kRotate{"rotateClip", 0.45f, -19, Rotate};
const AudioClip kMerge{"mergeClip", 0.6f, -13, Merge};
const AudioClip kBoxJump{"boxJumpClip", 0.3f, -16, BoxJump};
const AudioClip kClickOnReadyBox{"clickOnReadyBoxClip", 0.95f, -18, ClickOnReadyBox};
const AudioClip kFruitFallInsideBox{"fruitFallInsideBoxOnBoxScaleClip", 0.2f, -21, FruitFallInsideBox};
const AudioClip kBoxLidSnap{"onBoxLidSnaipIntoPlaceClip", 0.26f, -18, BoxLidSnap};
// The pitches go up, down and up again, so the claps played in order do not sound like a scale.
const AudioClip kHandClap1000{"handClap1", 0.24f, -19, HandClap<1000>};
const AudioClip kHandClap1250{"handClap2", 0.24f, -19, HandClap<1250>};
const AudioClip kHandClap850{"handClap3", 0.24f, -19, HandClap<850>};
const AudioClip kHandClap1500{"handClap4", 0.24f, -19, HandClap<1500>};
} // namespace

void AssignInterfaceClips(AudioManager& manager)
{
    manager.clickClip = &kClick;
    manager.touchApearClip = &kTouchAppear;
    manager.rotateClip = &kRotate;
    manager.mergeClip = &kMerge;
    manager.boxJumpClip = &kBoxJump;
    manager.clickOnReadyBoxClip = &kClickOnReadyBox;
    manager.fruitFallInsideBoxOnBoxScaleClip = &kFruitFallInsideBox;
    manager.onBoxLidSnaipIntoPlaceClip = &kBoxLidSnap;
    manager.handClap1 = &kHandClap1000;
    manager.handClap2 = &kHandClap1250;
    manager.handClap3 = &kHandClap850;
    manager.handClap4 = &kHandClap1500;
}
