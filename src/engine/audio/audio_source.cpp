/*
 * Each source holds playbacks, which are only records of a clip, a time and an id; AdvanceAll
 * turns them into mixer cues once a frame. The ids come from one counter shared by all sources,
 * because the mixer matches cues to its voices by id alone. A stopped playback simply leaves no
 * cue, and the mixer lets its voice go.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/frame.hpp"
#include "engine/math/math.hpp"

#include <algorithm>

namespace
{
// More than this is only noise; the oldest gives way.
constexpr std::size_t kMaxShots = 8;

std::vector<Ref<AudioSource>> sources;
std::uint64_t lastPlaybackId = 0;
} // namespace

void AudioSource::Play()
{
    // A time set while stopped is used up here, so the next Play starts from 0. Playing again
    // replaces the playback under a new id.
    if (clip && IsLive())
        _main = Begin(*clip, std::exchange(_startTime, 0.0f), 1.0f);
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale)
{
    if (!shot || !IsLive())
        return;
    if (_shots.size() == kMaxShots)
        _shots.erase(_shots.begin());
    _shots.push_back(Begin(*shot, 0.0f, volumeScale));
}

void AudioSource::Stop()
{
    _main.reset();
    _shots.clear();
    _startTime = 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    seconds = std::max(seconds, 0.0f);
    if (!_main)
    {
        _startTime = seconds;
        return;
    }
    _main->time = seconds;
    _main->id = ++lastPlaybackId; // the mixer fades from the old voice to a new one
}

void AudioSource::AdvanceAll(std::vector<MixerCue>& cues)
{
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source; });
    for (const Ref<AudioSource>& source : sources)
        source->Advance(cues);
}

void AudioSource::OnEnable()
{
    // A source stays listed while disabled, so enabling it again must not add a second entry,
    // which would advance it twice a frame.
    if (!std::exchange(_listed, true))
        sources.emplace_back(this);
    if (playOnEnable)
        Play();
}

AudioSource::Playback AudioSource::Begin(const AudioClip& sound, float time, float volumeScale) const
{
    ++sound._playCount;
    return {++lastPlaybackId, &sound, time, std::max(volumeScale, 0.0f), std::max(pitch, 0.0f)};
}

void AudioSource::Advance(std::vector<MixerCue>& cues)
{
    const float gain = mute ? 0.0f : std::max(volume, 0.0f);
    const auto advance = [&](Playback& playback, bool loops) {
        // The cue is taken before the time moves on, so a new sound is first cued at its starting
        // time.
        cues.push_back({playback.id, playback.clip, playback.time, gain * playback.volume, playback.pitch, loops});
        playback.time += frame::kRealDelta * playback.pitch;
        // With a clip of 2 seconds, a time of 2.01 becomes 0.01.
        if (loops)
            playback.time = Repeat(playback.time, playback.clip->Length());
    };
    // At pitch 0 the time stands still, so such a playback does not end by itself.
    const auto hasEnded = [](const Playback& playback) { return playback.time >= playback.clip->Length(); };

    for (Playback& shot : _shots)
        advance(shot, false);
    std::erase_if(_shots, hasEnded);

    if (_main)
    {
        _main->pitch = std::max(pitch, 0.0f);
        advance(*_main, loop);
        if (!loop && hasEnded(*_main))
            _main.reset();
    }
}
