/*
 * Plays the riders' cheer from four sources. StartWeee plays the beginning and, a frame later,
 * fades in two copies of the middle; StopWeee fades these out under the end.
 */
#include "meta/convoy/audio_meta.hpp"

#include "app/audio/sounds.hpp"
#include "engine/tween/tween.hpp"

namespace
{
constexpr float kVolume = 0.5f;
constexpr float kFadeOutSeconds = 0.5f;

void Fade(AudioSource& source, float from, float to, float seconds)
{
    source.volume = from;
    tween::Value(source, from, to, seconds, [&source](float volume) { source.volume = volume; });
}

void FadeIn(AudioSource& source, float seconds)
{
    source.Play();
    Fade(source, 0.0f, kVolume, seconds);
}
} // namespace

void AudioMeta::OnWake()
{
    Instance = this;
    Sounds::Follow(*this, [this](bool on) { on ? Enable() : Disable(); });
}

// Works apart from the volume, so fades go on while muted and a cheer can become audible again
// midway.
void AudioMeta::Mute(bool mute)
{
    for (const Ref<AudioSource>& source : {_weeeBegSource, _weeeMidSource, _weeeMidSource1, _weeeEndSource})
        source->mute = mute;
}

void AudioMeta::StartWeee()
{
    for (const Ref<AudioSource>& source : {_weeeBegSource, _weeeMidSource, _weeeMidSource1, _weeeEndSource})
        source->Stop();
    StartRoutine(Co_PlayWeee());
}

Routine AudioMeta::Co_PlayWeee()
{
    _weeeBegSource->volume = kVolume;
    _weeeBegSource->Play();
    co_await NextFrame();

    _weeeMidSource->SetTime(0.0f);
    FadeIn(*_weeeMidSource, 0.2f);
    const float length = _weeeMidSource1->clip->Length();
    // Half a loop ahead of the other copy, so that each covers the other's seam: in a clip of 4
    // seconds, 0 becomes 2. Repeat wraps a time past the end.
    _weeeMidSource1->SetTime(Repeat(_weeeMidSource->Time() + length / 2.0f, length));
    FadeIn(*_weeeMidSource1, 0.1f);
}

void AudioMeta::StopWeee()
{
    _weeeBegSource->Stop();
    // Otherwise a start still waiting for its frame would bring in the middle after the stop.
    StopAllRoutines();
    const float volume = _weeeMidSource->volume;
    Fade(*_weeeMidSource, volume, 0.0f, kFadeOutSeconds);
    Fade(*_weeeMidSource1, volume, 0.0f, kFadeOutSeconds);
    FadeIn(*_weeeEndSource, 0.1f);
}
