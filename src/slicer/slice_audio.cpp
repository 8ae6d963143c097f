/*
 * Plays the runner's one-shot sounds and steers the saw's loop. The setters for speed, finish and
 * landing each store their value and call CheckSawLoopSpeed, which works out the volume from all
 * three, so they can come in any order. Muting is separate and follows the sound setting.
 */
#include "slicer/slice_audio.hpp"

#include "app/audio/sounds.hpp"
#include "engine/math/rng.hpp"

#include <algorithm>

namespace
{
constexpr float kLoopVolume = 0.45f;
}

const AudioClip* SawKobbitClips::GetClip() const
{
    return rng::Pick(_clips);
}

void SliceAudio::OnWake()
{
    Instance = this;
    Sounds::Follow(*this,
                   [this](bool on) { _sawLoopSource->mute = _sawKobbitSource->mute = _effectsSource->mute = !on; });
    CheckSawLoopSpeed();
}

void SliceAudio::PlaySawKobbit(KobbitType kobbitType)
{
    // A kobbit type with no clips of its own uses the default set.
    const auto own = std::ranges::find(_sawKobbitsClips, kobbitType, &SawKobbitClips::_kobbitType);
    Play(*_sawKobbitSource, (own != _sawKobbitsClips.end() ? *own : _sawKobbitsDefaultClips).GetClip(), 1.2f, 0.9f,
         0.7f);
}

void SliceAudio::Play(AudioSource& source, const AudioClip* clip, float highPitch, float lowPitch, float quietVolume)
{
    // For 1.2, 0.9 and 0.7, a weight of 0.5 gives pitch 1.05 and volume 0.85.
    const float weight = rng::Value();
    source.pitch = Lerp(highPitch, lowPitch, weight);
    source.PlayOneShot(clip, Lerp(quietVolume, 1.0f, weight));
}

void SliceAudio::SawSpeed(float speed)
{
    _sawLoopSource->pitch = _sawSpeed = speed;
    CheckSawLoopSpeed();
}

void SliceAudio::SawFinish(bool sawFinish)
{
    _sawFinish = sawFinish;
    CheckSawLoopSpeed();
}

void SliceAudio::SawOnLand(bool isOnLand)
{
    _isSawOnLand = isOnLand;
    CheckSawLoopSpeed();
}

void SliceAudio::CheckSawLoopSpeed()
{
    // Speed 0.5 gives 0.45 * 0.5 = 0.225. Above 1 the volume stays at 0.45 while the pitch goes on
    // rising.
    _sawLoopSource->volume = _isSawOnLand && !_sawFinish ? kLoopVolume * Clamp01(_sawSpeed) : 0.0f;
}
