#include "app/audio/audio_manager.hpp"

std::vector<AudioManager::Sound> AudioManager::BuildSoundTable() const
{
    using enum SoundName;
    constexpr bool kReplaces = false; // cuts off what its source was playing

    // Name, clip, source, volume, pitch.
    return {
        {Click, clickClip, defaultAudioSource, 0.5f, {0.9f, 1.1f}},
        {GrainFrow, grainFrowClip, grainFrowSource, {0.35f, 0.55f}, {0.9f, 1.1f}, kReplaces},
        {GrainPaint, grainPaintClip, grainPaintSource, 0.2f, {0.8f, 1.1f}},
        {HappyGrainDance, happyGrainDanceClip, defaultAudioSource1, {0.01f, 0.55f}, {1.0f, 1.1f}},
        {PartyHard, partyHardClip, musicAudioSource, 0.9f, 1.0f, kReplaces},
        {KobbitDance, kobbitDanceClip, musicAudioSource, 0.75f, 1.0f, kReplaces},
        {Rotate, rotateClip, UISource, 0.5f, 1.0f},
        {SadGrainFlyAfterTap, sadGrainFlyAfterTapClip, grainClickSource, 0.35f, {0.9f, 1.1f}},
        {SadGrainTap, sadGrainTapClip, grainClickSource, 0.4f, {0.9f, 1.1f}},
        {MetaClick, sadGrainTapClip, grainClickSource, 0.3f, {0.8f, 1.2f}},
        {ObjFlyOut, objFlyOutClip, flyOutSource, 0.6f, {0.9f, 1.1f}},
        {PeaOpenOnPeelStart, peaOpenOnPeelStartClip, peaOpenSource, 1.0f, 1.0f},
        {BoxJump, boxJumpClip, UISource, {0.5f, 0.65f}, {0.9f, 1.2f}},
        {ClickOnReadyBox, clickOnReadyBoxClip, UISource, 1.0f, 1.0f},
        {FruitFallInsideBoxOnBoxScale, fruitFallInsideBoxOnBoxScaleClip, UISource, 1.0f, 1.0f},
        {OnBoxLidSnaipIntoPlace, onBoxLidSnaipIntoPlaceClip, UISource, 1.0f, 1.0f},
        {PopcornPop, popcornPopClip, popcornSource, {0.1f, 0.6f}, {0.5f, 1.5f}},
        {TouchAppear, touchApearClip, popcornSource, 1.0f, 1.0f},
        {FruitGrab, fruitGrab, fruitGrabReleaseSource, 0.04f, {0.8f, 1.2f}},
        {FruitRelease, fruitRelease, fruitGrabReleaseSource, 0.04f, {0.8f, 1.2f}},
        {FruitToFruitCollision1, fruitToFruitCollision1, fruitCollisionsAudiosource, 0.1f, {0.9f, 1.1f}},
        {FruitToFruitCollision2, fruitToFruitCollision2, fruitCollisionsAudiosource, 0.1f, {0.9f, 1.1f}},
        {FruitToFruitCollision3, fruitToFruitCollision3, fruitCollisionsAudiosource, 0.1f, {0.6f, 1.0f}},
        {FruitToFruitCollision4, fruitToFruitCollision4, fruitCollisionsAudiosource, 0.1f, {0.6f, 1.0f}},
        {Merge, mergeClip, defaultAudioSource1, 0.4f, {0.8f, 1.2f}},
        {suckInKobbit, suckIn, fruitSuckerSource, 0.8f, {0.9f, 1.5f}},
        {ReleaseKobbit, Release, fruitSuckerSource, 1.0f, 1.0f},
        {AvocadoPop, AvocadoPopClip, avocadoSource, 0.2f, 1.25f},
        {AvocadoSeparatePop, AvocadoSeparatePopClip, avocadoSource, 0.3f, 1.0f},
        {HandClap1, handClap1, UISource, {0.4f, 0.6f}, {0.9f, 1.1f}},
        {HandClap2, handClap2, UISource, {0.4f, 0.6f}, {0.9f, 1.1f}},
        {HandClap3, handClap3, UISource, {0.4f, 0.6f}, {0.9f, 1.1f}},
        {HandClap4, handClap4, UISource, {0.4f, 0.6f}, {0.9f, 1.1f}},
        {JuiceStartSqueeze, juiceStartSqueeze, juiceAudiosource, 0.3f, {0.9f, 1.1f}},
        {JuiceOnFirstFewDropsReachGlass, juiceOnFirstFewDropsReachGlass, juiceAudiosource, {0.4f, 0.6f}, {0.9f, 1.1f}},
        {SliceWaterMelon, sliceWaterMelon, watermelonAudioSource, {0.4f, 0.6f}, {0.9f, 1.1f}},
        {WaterMelonRemoveSeed, waterMelonRemoveSeed, watermelonAudioSource, 0.8f, {0.5f, 1.1f}},
    };
}
