#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

#include <cstdint>
#include <optional>
#include <vector>

struct MixerCue;

// Plays its own clip, and any number of one-shots over it. It keeps time by the frame, unscaled, so it behaves the
// same with and without a sound card. It plays only while live, and stops when disabled.
class AudioSource : public Component
{
public:
    const AudioClip* clip = nullptr; // read by Play
    float volume = 1.0f;             // scales the one-shots too; negative is silence
    float pitch = 1.0f;              // down to 0; a one-shot keeps the pitch it began with
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    // From the start, or from a time that was set while it was stopped.
    void Play();
    void PlayOneShot(const AudioClip* shot, float volumeScale = 1.0f);
    void Stop(); // the one-shots too

    bool IsPlaying() const { return _main || !_shots.empty(); }

    // Seconds into its own clip.
    float Time() const { return _main ? _main->time : _startTime; }

    void SetTime(float seconds);

    // For audio::Update: lists what every source is playing, then moves them all on by a frame.
    static void AdvanceAll(std::vector<MixerCue>& cues);

protected:
    void OnEnable() override;

    void OnDisable() override { Stop(); }

private:
    struct Playback
    {
        std::uint64_t id;
        const AudioClip* clip;
        float time;
        float volume;
        float pitch;
    };

    Playback Begin(const AudioClip& sound, float time, float volumeScale) const;
    void Advance(std::vector<MixerCue>& cues);

    std::optional<Playback> _main;
    std::vector<Playback> _shots;
    float _startTime = 0.0f;
    bool _listed = false;
};
