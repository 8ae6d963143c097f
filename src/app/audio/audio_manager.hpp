#pragma once

#include "app/audio/sound_name.hpp"
#include "app/kobbit_type.hpp"
#include "engine/audio/audio_source.hpp"

#include <vector>

// Plays the game's shared sounds by name, and one loop that fades out unless it keeps being pushed. Everything here
// does nothing while sound is off, or when there is no manager.
class AudioManager : public Component
{
public:
    static inline Ref<AudioManager> Instance;

    static void PlaySound(SoundName name);

    // A row's clip at the caller's level, on the default sources. Only a one-shot takes the pitch.
    static void PlaySound(SoundName name, float volume, float pitch, bool isOneShot);

    static void StopAll(); // the default sources and the music; not the loop

    // The loop is heard above 0.3, and falls by 2 a second.
    static void PlayLoop(float volume);
    static void PlayLoopAdd(float addVolume);

    // Both choose the loop's clip, if there is one for the argument, and restart the loop.
    static void UpdateFruit(KobbitType kobbitType);
    static void SetLoop(SoundName soundName);

    Ref<AudioSource> defaultAudioSource;
    Ref<AudioSource> defaultAudioSource1;
    Ref<AudioSource> defaultAudioSourceNoPitch;
    Ref<AudioSource> UISource;
    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> leafsAudioSource; // the loop channel
    Ref<AudioSource> watermelonAudioSource;
    Ref<AudioSource> juiceAudiosource;
    Ref<AudioSource> fruitCollisionsAudiosource;
    Ref<AudioSource> fruitGrabReleaseSource;
    Ref<AudioSource> grainClickSource;
    Ref<AudioSource> grainFrowSource;
    Ref<AudioSource> grainPaintSource;
    Ref<AudioSource> flyOutSource;
    Ref<AudioSource> popcornSource;
    Ref<AudioSource> peaOpenSource;
    Ref<AudioSource> fruitSuckerSource;
    Ref<AudioSource> avocadoSource;

    const AudioClip* clickClip = nullptr;
    const AudioClip* grainFrowClip = nullptr;
    const AudioClip* grainPaintClip = nullptr;
    const AudioClip* happyGrainDanceClip = nullptr;
    const AudioClip* partyHardClip = nullptr;
    const AudioClip* kobbitDanceClip = nullptr;
    const AudioClip* rotateClip = nullptr;
    const AudioClip* sadGrainFlyAfterTapClip = nullptr;
    const AudioClip* sadGrainTapClip = nullptr;
    const AudioClip* objFlyOutClip = nullptr;
    const AudioClip* peaOpenOnPeelStartClip = nullptr;
    const AudioClip* boxJumpClip = nullptr;
    const AudioClip* clickOnReadyBoxClip = nullptr;
    const AudioClip* fruitFallInsideBoxOnBoxScaleClip = nullptr;
    const AudioClip* onBoxLidSnaipIntoPlaceClip = nullptr;
    const AudioClip* popcornPopClip = nullptr;
    const AudioClip* touchApearClip = nullptr;
    const AudioClip* fruitGrab = nullptr;
    const AudioClip* fruitRelease = nullptr;
    const AudioClip* fruitToFruitCollision1 = nullptr;
    const AudioClip* fruitToFruitCollision2 = nullptr;
    const AudioClip* fruitToFruitCollision3 = nullptr;
    const AudioClip* fruitToFruitCollision4 = nullptr;
    const AudioClip* mergeClip = nullptr;
    const AudioClip* suckIn = nullptr;
    const AudioClip* Release = nullptr;
    const AudioClip* AvocadoPopClip = nullptr;
    const AudioClip* AvocadoSeparatePopClip = nullptr;
    const AudioClip* handClap1 = nullptr;
    const AudioClip* handClap2 = nullptr;
    const AudioClip* handClap3 = nullptr;
    const AudioClip* handClap4 = nullptr;
    const AudioClip* juiceStartSqueeze = nullptr;
    const AudioClip* juiceOnFirstFewDropsReachGlass = nullptr;
    const AudioClip* sliceWaterMelon = nullptr;
    const AudioClip* waterMelonRemoveSeed = nullptr;
    const AudioClip* fruitTransporterMove = nullptr;

    const AudioClip* peelLoopClip = nullptr;
    const AudioClip* bananaPeelLoop = nullptr;
    const AudioClip* peaPeelLoopClip = nullptr;
    const AudioClip* orangePeelLoopClip = nullptr;
    const AudioClip* popcornTouchLoopClip = nullptr;
    const AudioClip* juicePourLoop = nullptr;

protected:
    void OnWake() override;

private:
    struct Range
    {
        Range(float value) : min(value), max(value) {}

        Range(float low, float high) : min(low), max(high) {}

        float min;
        float max;
    };

    struct Sound
    {
        SoundName name;
        const AudioClip* clip;
        Ref<AudioSource> source;
        Range volume;
        Range pitch;
        bool isOneShot = true;
        std::vector<const AudioClip*> clips{}; // if there are any, they take turns in place of `clip`
        std::size_t curClip = 0;

        void Play();
    };

    static Sound* AudibleRow(SoundName name);
    std::vector<Sound> BuildSoundTable() const;
    void StartLoop(const AudioClip* clip);
    Routine FadeLoop();

    std::vector<Sound> _sounds;
    float _loopsVolume = 0.0f;
};
