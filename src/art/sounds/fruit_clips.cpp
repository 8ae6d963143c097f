// Whole fruit: handled, bumped, cut and squeezed.
#include "art/sounds/table_clips.hpp"

#include "app/audio/audio_manager.hpp"
#include "art/sounds/gestures.hpp"

namespace
{
using namespace gesture;

// Pitch is a template argument so that each variant is a plain function that a clip can name as
// its recipe. For 200 the thump slides from 340 down to 160, and the short tone above it sits at
// 540.
template <int Pitch>
void Bump(Synth& synth)
{
    Thump(synth, 0.0f, Pitch);
    synth.Add(Tone{.length = 0.05f, .from = Pitch * 2.7f, .gain = 0.3f});
}

void FlyOut(Synth& synth)
{
    // A grainy puff marks the start. The two falling sweeps after it both end at 0.58 s, just
    // inside the clip's 0.6 s.
    synth.Add(Hiss{.length = 0.08f, .from = 2200, .gain = 0.5f, .grains = 200});
    synth.Add(Hiss{.length = 0.58f, .from = 2600, .to = 350, .attack = 0.1f, .focus = 2});
    synth.Add(Tone{.at = 0.03f, .length = 0.55f, .from = 1100, .to = 330, .gain = 0.3f, .attack = 0.08f});
}

// Rises where LetGo falls, over nearly the same range, so the two are heard as a pair. Retune them
// together.
void Grab(Synth& synth)
{
    synth.Add(Tone{.length = 0.11f, .from = 330, .to = 720, .attack = 0.008f, .overtone = 0.2f});
}

void LetGo(Synth& synth)
{
    synth.Add(Tone{.length = 0.13f, .from = 680, .to = 290, .attack = 0.008f, .overtone = 0.2f});
}

// Rollers trundling.
void TransporterMove(Synth& synth)
{
    synth.Add(Tone{.length = 0.7f, .from = 110, .to = 165, .attack = 0.25f, .overtone = 0.6f});
    synth.Add(Hiss{.length = 0.7f, .from = 700, .gain = 0.6f, .attack = 0.25f, .focus = 3, .grains = 40});
    synth.Tremolo(17, 0.4f);
}

void SuckIn(Synth& synth)
{
    synth.Add(Hiss{.length = 0.14f, .from = 600, .to = 2600, .gain = 0.5f, .attack = 0.05f, .focus = 4});
    // The tone joins the hiss late and ends at 0.17 s, so the clip's 0.18 s holds both.
    synth.Add(Tone{.at = 0.04f, .length = 0.13f, .from = 280, .to = 900, .attack = 0.02f});
}

void BlowOut(Synth& synth)
{
    synth.Add(Hiss{.length = 0.3f, .from = 1900, .to = 450, .gain = 0.5f, .attack = 0.02f, .focus = 2});
    // The three pops step down in pitch and in gain, like something bouncing to rest. The last
    // starts at 0.17 s and is over by 0.26 s, before the hiss has ended.
    Pop(synth, 0.0f, 420);
    Pop(synth, 0.08f, 350, 0.7f);
    Pop(synth, 0.17f, 290, 0.5f);
}

// The stone comes out of its hollow.
void AvocadoPop(Synth& synth)
{
    Pop(synth, 0.0f, 270);
    synth.Add(
        Tone{.at = 0.01f, .length = 0.22f, .from = 230, .to = 560, .gain = 0.9f, .attack = 0.02f, .overtone = 0.2f});
}

// The halves cling, then let go.
void AvocadoSeparate(Synth& synth)
{
    synth.Add(Hiss{.length = 0.16f, .from = 600, .to = 1900, .gain = 0.5f, .attack = 0.07f, .focus = 3, .grains = 220});
    // The hiss has been swelling for 0.07 s when the pop and the thump strike at the same instant,
    // and that is the moment of letting go. Move the two times together.
    Pop(synth, 0.09f, 250);
    Thump(synth, 0.09f, 170, 0.5f);
    Bubbles(synth, 0.15f, 0.18f, 3, 600, 0.2f);
}

void Squeeze(Synth& synth)
{
    synth.Add(Hiss{.length = 0.54f, .from = 1700, .to = 520, .attack = 0.06f, .focus = 3, .grains = 130});
    synth.Add(Tone{.length = 0.4f,
                   .from = 330,
                   .to = 170,
                   .gain = 0.5f,
                   .attack = 0.05f,
                   .overtone = 0.4f,
                   .wobble = 0.1f,
                   .wobbleRate = 28});
    // Eight bubbles share 0.38 s, so each has a slot of 0.0475 s. The last can start at about 0.43
    // s and lasts at most 0.07 s, which keeps it inside the clip.
    Bubbles(synth, 0.06f, 0.38f, 8, 420, 0.35f);
}

// Each drop rings the empty glass.
void FirstDrops(Synth& synth)
{
    // The gaps shrink from 0.16 to 0.11 to 0.08 s, so the drops quicken. The time also sets the
    // gain, which falls from 1 to 0.65 by the last drop.
    for (const float at : {0.0f, 0.16f, 0.27f, 0.35f})
    {
        // Each drop draws its own pitch, and its tone slides up to 1.9 times that. The ring below
        // keeps one fixed note, because the glass stays the same.
        const float pitch = synth.Random(750, 1150);
        synth.Add(Tone{.at = at, .length = 0.08f, .from = pitch, .to = pitch * 1.9f, .gain = 1.0f - at});
        synth.Add(Tone{.at = at, .length = 0.28f, .from = Pentatonic(17), .gain = 0.12f});
    }
}

// The rind cracks, then the knife runs through the flesh.
void SliceWatermelon(Synth& synth)
{
    Thump(synth, 0.0f, 160, 0.8f);
    synth.Add(Hiss{.length = 0.12f, .from = 2300, .gain = 0.8f, .grains = 160});
    // The long hiss starts while the crack is still sounding, so there is no hole between the two.
    // It ends at 0.53 s of the clip's 0.55 s.
    synth.Add(
        Hiss{.at = 0.03f, .length = 0.5f, .from = 3200, .to = 1000, .gain = 0.8f, .attack = 0.05f, .grains = 320});
    Bubbles(synth, 0.12f, 0.3f, 5, 600, 0.2f);
}

// Each entry gives the name, the length in seconds, the loudness and the recipe. The length has to
// cover the last sound that the recipe adds, so lengthen both together. The manager is given the
// addresses of these objects, which is why they live at namespace scope and not inside a function.
const AudioClip kFlyOut{"objFlyOutClip", 0.6f, -17, FlyOut};
const AudioClip kGrab{"fruitGrab", 0.11f, -11, Grab};
const AudioClip kLetGo{"fruitRelease", 0.13f, -11, LetGo};
const AudioClip kTransporterMove{"fruitTransporterMove", 0.7f, -20, TransporterMove};
const AudioClip kSuckIn{"suckIn", 0.18f, -21, SuckIn};
const AudioClip kBlowOut{"Release", 0.36f, -21, BlowOut};
const AudioClip kAvocadoPop{"AvocadoPopClip", 0.24f, -11, AvocadoPop};
const AudioClip kAvocadoSeparate{"AvocadoSeparatePopClip", 0.42f, -12, AvocadoSeparate};
const AudioClip kSqueeze{"juiceStartSqueeze", 0.55f, -14, Squeeze};
const AudioClip kFirstDrops{"juiceOnFirstFewDropsReachGlass", 0.65f, -17, FirstDrops};
const AudioClip kSliceWatermelon{"sliceWaterMelon", 0.55f, -16, SliceWatermelon};
// The four bumps share their length and loudness and differ only in pitch.
const AudioClip kBump200{"fruitToFruitCollision1", 0.16f, -13, Bump<200>};
const AudioClip kBump245{"fruitToFruitCollision2", 0.16f, -13, Bump<245>};
const AudioClip kBump290{"fruitToFruitCollision3", 0.16f, -13, Bump<290>};
const AudioClip kBump350{"fruitToFruitCollision4", 0.16f, -13, Bump<350>};
} // namespace

// Some constants are named differently from their fields: kLetGo goes to fruitRelease, while
// kBlowOut goes to the field called just Release.
void AssignFruitClips(AudioManager& manager)
{
    manager.objFlyOutClip = &kFlyOut;
    manager.fruitGrab = &kGrab;
    manager.fruitRelease = &kLetGo;
    manager.fruitTransporterMove = &kTransporterMove;
    manager.suckIn = &kSuckIn;
    manager.Release = &kBlowOut;
    manager.AvocadoPopClip = &kAvocadoPop;
    manager.AvocadoSeparatePopClip = &kAvocadoSeparate;
    manager.juiceStartSqueeze = &kSqueeze;
    manager.juiceOnFirstFewDropsReachGlass = &kFirstDrops;
    manager.sliceWaterMelon = &kSliceWatermelon;
    manager.fruitToFruitCollision1 = &kBump200;
    manager.fruitToFruitCollision2 = &kBump245;
    manager.fruitToFruitCollision3 = &kBump290;
    manager.fruitToFruitCollision4 = &kBump350;
}
