// Turns what the sources are playing into samples. Private to the audio folder.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class AudioClip;

// One sound as it stands in this frame.
struct MixerCue
{
    std::uint64_t id;
    const AudioClip* clip;
    float time;
    float gain;
    float pitch;
    bool loop;
};

class Mixer
{
public:
    // New cues start a voice, known ones steer theirs, and a voice without a cue fades out.
    void Follow(std::span<const MixerCue> cues);

    // Overwrites the buffer with the next samples, all within -1 to 1. Allocates nothing.
    void Mix(std::span<float> out);

private:
    struct Voice
    {
        MixerCue cue;
        std::span<const std::int16_t> samples;
        double position;
        float gain;
        bool cued = true;

        bool HasEnded() const { return !cue.loop && position >= static_cast<double>(samples.size()); }

        void Release();
        void AddTo(std::span<float> out);
    };

    void Limit(std::span<float> out);

    std::vector<Voice> _voices;
    float _peak = 0.0f;
};
