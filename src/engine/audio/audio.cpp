/*
 * Once a frame, Update collects cues from the sources and hands the same list to two independent
 * mixers. One is drained by SDL's audio thread at the device's own pace, so the game thread
 * changes it under the device lock. The other belongs to the recording and renders one frame's
 * share at once, with or without a device.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/console.hpp"
#include "engine/frame.hpp"
#include "engine/math/math.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace
{
constexpr Uint16 kDeviceBufferSamples = 512;
// Adding a half before the cast rounds to the nearest whole sample.
constexpr auto kSamplesPerFrame = static_cast<std::size_t>(kSampleRate * frame::kRealDelta + 0.5f);

struct Recording
{
    Mixer mixer;
    std::vector<float> samples;
};

SDL_AudioDeviceID device = 0;
Mixer deviceMixer; // shared with the device's thread, under its lock
std::optional<Recording> recording;

void FillDeviceBuffer(void*, Uint8* bytes, int size)
{
    // SDL gives the size in bytes: 2048 of them are 512 mono floats.
    deviceMixer.Mix({reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
}

// One clip a frame, so that all are ready about a second after launch and none causes a hitch in play.
void SynthesiseAhead()
{
    const auto clips = AudioClip::All();
    if (const auto next = std::ranges::find(clips, false, &AudioClip::IsSynthesised); next != clips.end())
        (*next)->Samples();
}

void FeedDevice(std::span<const MixerCue> cues)
{
    // Whatever is still missing is made before taking the lock, which the device must never wait long for.
    for (const MixerCue& cue : cues)
        cue.clip->Samples();

    SDL_LockAudioDevice(device);
    deviceMixer.Follow(cues);
    SDL_UnlockAudioDevice(device);
    // This can stay outside the lock because the clip it fills has no samples yet, so no voice is
    // reading them.
    SynthesiseAhead();
}

void FeedRecording(std::span<const MixerCue> cues)
{
    // The buffer grows before the span is taken, since growing may move it. Follow then precedes
    // Mix, so a sound begun this frame is heard in this frame's share.
    recording->samples.resize(recording->samples.size() + kSamplesPerFrame);
    recording->mixer.Follow(cues);
    recording->mixer.Mix(std::span(recording->samples).last(kSamplesPerFrame));
}

void AppendLittleEndian(std::string& bytes, std::int64_t value, int size)
{
    // The lowest byte goes first: 44100 is AC44 in hexadecimal, so four bytes come out as 44 AC 00
    // 00. Negative values keep their two's complement form, so -32767 in two bytes is 01 80.
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}
} // namespace

void audio::OpenDevice()
{
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = kDeviceBufferSamples;
    format.callback = FillDeviceBuffer;

    // Allowing no format changes makes SDL convert for the hardware, so the callback can count on
    // mono floats. An id of 0 means that opening failed.
    if (device == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0)
        console::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
    else
        SDL_PauseAudioDevice(device, 0);
}

void audio::CloseDevice()
{
    if (device != 0)
        SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Closing the device has ended its callback, so the mixer is cleared without the lock, and a
    // reopened device starts with no old voices.
    deviceMixer = {};
}

void audio::PauseDevice(bool isPaused)
{
    if (device != 0)
        SDL_PauseAudioDevice(device, isPaused);
}

void audio::StartRecording()
{
    recording = Recording{};
}

std::vector<float> audio::StopRecording()
{
    // Throws std::bad_optional_access if no recording was started.
    return std::exchange(recording, std::nullopt).value().samples;
}

std::string audio::EncodeWav(std::span<const float> samples)
{
    constexpr int kSampleBytes = 2;
    const std::int64_t dataBytes = std::ssize(samples) * kSampleBytes;

    std::string bytes = "RIFF";
    // The 36 covers what follows this field besides the samples: 4 bytes of "WAVE", 24 of format
    // chunk and 8 of data header.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // the size of this chunk
    AppendLittleEndian(bytes, 1, 2);  // plain samples
    AppendLittleEndian(bytes, 1, 2);  // channels
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
    AppendLittleEndian(bytes, kSampleBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : samples)
        AppendLittleEndian(bytes, RoundToInt(Clamp(sample, -1.0f, 1.0f) * 32767.0f), kSampleBytes);
    return bytes;
}

int audio::PlayCount(std::string_view clipName)
{
    for (const AudioClip* clip : AudioClip::All())
        if (clip->Name() == clipName)
            return clip->PlayCount();
    throw std::invalid_argument(fmt::format("No clip is named \"{}\"", clipName));
}

void audio::Update()
{
    static std::vector<MixerCue> cues;
    cues.clear();
    // This runs even with no device and no recording, so that sounds still move on and end on
    // time.
    AudioSource::AdvanceAll(cues);

    if (device != 0)
        FeedDevice(cues);
    if (recording)
        FeedRecording(cues);
}
