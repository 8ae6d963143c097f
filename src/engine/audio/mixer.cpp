#include "engine/audio/mixer.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/math/math.hpp"

#include <algorithm>

namespace
{
constexpr float kGainGlide = 1.0f / (0.006f * kSampleRate); // so that no change of volume clicks
constexpr float kSilence = 1e-4f;

// Frames and the device keep different clocks, so a voice this near its end is left to finish.
constexpr double kRingOutSamples = 0.08 * kSampleRate;

// The limiter turns the mix down to the knee, and rounds off what is too quick for it below the ceiling.
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.97f;
constexpr float kLimiterAttack = 1.0f / (0.001f * kSampleRate);
constexpr float kLimiterRelease = 1.0f / (0.15f * kSampleRate);
} // namespace

void Mixer::Follow(std::span<const MixerCue> cues)
{
    for (Voice& voice : _voices)
        voice.cued = false;

    for (const MixerCue& cue : cues)
    {
        const auto known = std::ranges::find(_voices, cue.id, [](const Voice& voice) { return voice.cue.id; });
        if (known != _voices.end())
        {
            known->cue = cue;
            known->cued = true;
            continue;
        }

        // Only a clip's own start is shaped not to click.
        const bool fadesIn = cue.loop || cue.time > 0.0f;
        _voices.push_back({cue, cue.clip->Samples(), double{cue.time} * kSampleRate, fadesIn ? 0.0f : cue.gain});
    }

    for (Voice& voice : _voices)
        if (!voice.cued)
            voice.Release();
    std::erase_if(_voices, [](const Voice& voice) { return !voice.cued && (voice.HasEnded() || voice.gain == 0.0f); });
}

void Mixer::Mix(std::span<float> out)
{
    std::ranges::fill(out, 0.0f);
    for (Voice& voice : _voices)
        voice.AddTo(out);
    Limit(out);
}

void Mixer::Voice::Release()
{
    if (cue.loop || static_cast<double>(samples.size()) - position > kRingOutSamples * cue.pitch)
        cue.gain = 0.0f;
}

void Mixer::Voice::AddTo(std::span<float> out)
{
    const auto length = static_cast<double>(samples.size());
    const float target = cue.pitch > 0.0f ? cue.gain : 0.0f; // standing still would hold one sample's level
    if (target == 0.0f && gain < kSilence)
    {
        gain = 0.0f;
        position += static_cast<double>(out.size()) * cue.pitch;
        return;
    }

    for (float& sample : out)
    {
        if (position >= length)
        {
            if (!cue.loop)
                return;
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        const std::size_t next = index + 1 < samples.size() ? index + 1 : 0;
        const auto between = static_cast<float>(position - static_cast<double>(index));
        gain += (target - gain) * kGainGlide;
        sample += LerpUnclamped<float>(samples[index], samples[next], between) * gain / 32768.0f;
        position += cue.pitch;
    }
}

void Mixer::Limit(std::span<float> out)
{
    constexpr float kHeadroom = kCeiling - kKnee;
    for (float& sample : out)
    {
        const float level = std::max(std::abs(sample), kSilence);
        _peak += (level - _peak) * (level > _peak ? kLimiterAttack : kLimiterRelease);
        if (_peak > kKnee)
            sample *= kKnee / _peak;
        if (const float over = std::abs(sample) - kKnee; over > 0.0f)
            sample = Sign(sample) * (kKnee + kHeadroom * std::tanh(over / kHeadroom));
    }
}
