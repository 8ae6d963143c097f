#include "app/audio/audio_manager.hpp"

#include "app/audio/sounds.hpp"
#include "engine/frame.hpp"
#include "engine/math/rng.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace
{
constexpr float kLoopFadePerSecond = 2.0f;
constexpr float kLoopThreshold = 0.3f;

// Not the game's generator: a level must play the same with sound on and off.
Rng variation;

AudioManager* ManagerIfSoundIsOn()
{
    return AudioManager::Instance && Sounds::IsOn() ? AudioManager::Instance.Get() : nullptr;
}
} // namespace

void AudioManager::PlaySound(SoundName name)
{
    if (Sound* row = AudibleRow(name))
        row->Play();
}

void AudioManager::PlaySound(SoundName name, float volume, float pitch, bool isOneShot)
{
    const Sound* row = AudibleRow(name);
    if (!row)
        return;
    if (isOneShot)
        Sound{name, row->clip, Instance->defaultAudioSource, volume, pitch}.Play();
    else
        Sound{name, row->clip, Instance->defaultAudioSourceNoPitch, volume, 1.0f, false}.Play();
}

void AudioManager::StopAll()
{
    if (const AudioManager* manager = ManagerIfSoundIsOn())
    {
        manager->defaultAudioSource->Stop();
        manager->defaultAudioSourceNoPitch->Stop();
        manager->musicAudioSource->Stop();
    }
}

void AudioManager::PlayLoop(float volume)
{
    if (AudioManager* manager = ManagerIfSoundIsOn())
        manager->_loopsVolume = Clamp01(volume);
}

void AudioManager::PlayLoopAdd(float addVolume)
{
    if (Instance)
        PlayLoop(Instance->_loopsVolume + addVolume);
}

void AudioManager::UpdateFruit(KobbitType kobbitType)
{
    AudioManager* manager = ManagerIfSoundIsOn();
    if (!manager)
        return;

    switch (kobbitType)
    {
    case KOBBIT_BANANA:
    case KOBBIT_AVOKADO: return manager->StartLoop(manager->bananaPeelLoop);
    case KOBBIT_CORN: return manager->StartLoop(manager->peelLoopClip);
    case KOBBIT_PEA: return manager->StartLoop(manager->peaPeelLoopClip);
    case KOBBIT_ORANGE: return manager->StartLoop(manager->orangePeelLoopClip);
    default: return manager->StartLoop(manager->leafsAudioSource->clip);
    }
}

void AudioManager::SetLoop(SoundName soundName)
{
    AudioManager* manager = ManagerIfSoundIsOn();
    if (!manager)
        return;

    manager->_loopsVolume = 0.0f;
    switch (soundName)
    {
    case SoundName::PeelLoop: return manager->StartLoop(manager->peelLoopClip);
    case SoundName::PopcornTochLoop: return manager->StartLoop(manager->popcornTouchLoopClip);
    case SoundName::JuicePourLoop: return manager->StartLoop(manager->juicePourLoop);
    default: return manager->StartLoop(manager->leafsAudioSource->clip);
    }
}

void AudioManager::OnWake()
{
    _sounds = BuildSoundTable();
    Instance = this;
    StartRoutine(FadeLoop());
    Object().MakePersistent();
}

AudioManager::Sound* AudioManager::AudibleRow(SoundName name)
{
    AudioManager* manager = ManagerIfSoundIsOn();
    if (!manager)
        return nullptr;
    const auto row = std::ranges::find(manager->_sounds, name, &Sound::name);
    return row != manager->_sounds.end() ? &*row : nullptr;
}

void AudioManager::Sound::Play()
{
    if (!clips.empty())
    {
        clip = clips[curClip];
        curClip = (curClip + 1) % clips.size();
    }
    const float level = variation.Float(volume.min, volume.max);
    source->pitch = variation.Float(pitch.min, pitch.max);
    if (isOneShot)
    {
        source->PlayOneShot(clip, level);
        return;
    }
    source->clip = clip;
    source->volume = level;
    source->Play();
}

void AudioManager::StartLoop(const AudioClip* clip)
{
    leafsAudioSource->clip = clip;
    leafsAudioSource->loop = true;
    leafsAudioSource->Play();
}

// Runs with sound off too, since sound may be switched on at any time.
Routine AudioManager::FadeLoop()
{
    StartLoop(peelLoopClip);
    while (true)
    {
        _loopsVolume = Clamp01(_loopsVolume - kLoopFadePerSecond * frame::Delta());
        leafsAudioSource->volume = _loopsVolume - kLoopThreshold;
        co_await NextFrame();
    }
}
