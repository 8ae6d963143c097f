#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class Synth;

inline constexpr int kSampleRate = 44100;

// A mono sound, given as a recipe that is only run if somebody listens. Clips are constants that last for the whole
// run, and are passed around by pointer.
class AudioClip
{
public:
    using Recipe = void (*)(Synth&);

    enum class Kind
    {
        Shot,
        Loop, // what passes its end comes round to its start
    };

    // The loudness is that of its loudest tenth of a second, in decibels below full scale.
    AudioClip(std::string_view name, float seconds, float loudness, Recipe recipe, Kind kind = Kind::Shot);
    AudioClip(const AudioClip&) = delete;

    static std::span<const AudioClip* const> All();

    std::string_view Name() const { return _name; }

    float Length() const { return _seconds; }

    bool IsLoop() const { return _kind == Kind::Loop; }

    bool IsSynthesised() const { return !_samples.empty(); }

    std::span<const std::int16_t> Samples() const;

    // How often a source has started it, heard or not.
    int PlayCount() const { return _playCount; }

private:
    friend class AudioSource;

    std::string_view _name;
    float _seconds;
    float _loudness;
    Recipe _recipe;
    Kind _kind;
    mutable std::vector<std::int16_t> _samples;
    mutable int _playCount = 0;
};
