#pragma once

#include "engine/audio/audio_source.hpp"

// The riders' cheer at speed: a beginning, a middle that loops twice over, and an end. It follows the sound setting.
class AudioMeta : public Component
{
public:
    static inline Ref<AudioMeta> Instance; // empty outside the meta scene

    void Enable() { Mute(false); }

    void Disable() { Mute(true); }

    void StartWeee();
    void StopWeee();

    Ref<AudioSource> _weeeBegSource;
    Ref<AudioSource> _weeeMidSource;
    Ref<AudioSource> _weeeMidSource1;
    Ref<AudioSource> _weeeEndSource;

private:
    void OnWake() override;
    void Mute(bool mute);
    Routine Co_PlayWeee();
};
