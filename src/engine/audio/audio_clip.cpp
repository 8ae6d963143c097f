/*
 * Each clip enters itself in a shared list when constructed; the first request for its samples
 * runs the recipe and keeps the result for later calls.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/audio/synth.hpp"

namespace
{
std::vector<const AudioClip*>& Registry()
{
    // Being local, the list exists before the first clip registers, whichever file's globals are
    // constructed first.
    static std::vector<const AudioClip*> clips;
    return clips;
}
} // namespace

AudioClip::AudioClip(std::string_view name, float seconds, float loudness, Recipe recipe, Kind kind)
    : _name(name), _seconds(seconds), _loudness(loudness), _recipe(recipe), _kind(kind)
{
    Registry().push_back(this);
}

std::span<const AudioClip* const> AudioClip::All()
{
    return Registry();
}

std::span<const std::int16_t> AudioClip::Samples() const
{
    if (!IsSynthesised())
    {
        Synth synth(_name, _seconds, IsLoop());
        _recipe(synth);
        _samples = synth.Finish(_loudness);
    }
    return _samples;
}
