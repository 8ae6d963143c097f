#pragma once

#include "app/kobbit_type.hpp"
#include "engine/audio/audio_source.hpp"

struct SawKobbitClips
{
    const AudioClip* GetClip() const;

    KobbitType _kobbitType;
    std::vector<const AudioClip*> _clips;
};

// The runner's sounds. The saw's loop is heard while the body is on land, moving and not finished.
class SliceAudio : public Component
{
public:
    static inline Ref<SliceAudio> Instance;

    void PlaySawKobbit(KobbitType kobbitType);

    void PlaySawHitMetalObstacle() { Play(*_effectsSource, _sawHitMetalObstacleClip, 1.2f, 0.9f, 0.7f); }

    void PlayChangeIntoBomb() { Play(*_effectsSource, _changeIntoBombClip, 1.05f, 0.95f, 0.9f); }

    void PlayExplode() { Play(*_effectsSource, _explodeClip, 1.05f, 0.95f, 0.9f); }

    void SawSpeed(float speed);
    void SawFinish(bool sawFinish);
    void SawOnLand(bool isOnLand);

    Ref<AudioSource> _sawLoopSource, _sawKobbitSource, _effectsSource;
    const AudioClip* _sawHitMetalObstacleClip = nullptr;
    const AudioClip* _changeIntoBombClip = nullptr;
    const AudioClip* _explodeClip = nullptr;
    SawKobbitClips _sawKobbitsDefaultClips;
    std::vector<SawKobbitClips> _sawKobbitsClips;

private:
    void OnWake() override;
    void CheckSawLoopSpeed();

    // One random value picks both, so that a lower sound is a louder one.
    static void Play(AudioSource& source, const AudioClip* clip, float highPitch, float lowPitch, float quietVolume);

    bool _isSawOnLand = false;
    float _sawSpeed = 0.0f;
    bool _sawFinish = false;
};
