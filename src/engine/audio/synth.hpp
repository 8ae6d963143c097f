// A small synthesiser for clip recipes, which layer a few kinds of sound on a strip of time:
//
//     synth.Add(Tone{.length = 0.08f, .from = 900, .to = 300});                   // a pop
//     synth.Add(Hiss{.at = 0.02f, .length = 0.2f, .from = 2500, .grains = 150});  // and a crunch
//
// Times are seconds and pitches are hertz. Every layer rises from silence and returns to it, and gains only matter
// in relation to each other.
#pragma once

#include "engine/math/curve.hpp"
#include "engine/math/rng.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

// A sine that slides from one pitch to another, quickly at first: pops, drops, thumps and boings.
struct Tone
{
    float at = 0.0f;
    float length = 0.1f;
    float from = 440.0f;
    float to = 0.0f; // 0 stays on the first pitch
    float gain = 1.0f;
    float attack = 0.003f;
    float overtone = 0.0f; // how much of the octave is mixed in, which carries low notes on small speakers
    float wobble = 0.0f;   // vibrato, as a share of the pitch
    float wobbleRate = 14.0f;
};

// A band of noise whose centre sweeps: whooshes, claps and, with grains, tearing and crunching.
struct Hiss
{
    float at = 0.0f;
    float length = 0.1f;
    float from = 1500.0f;
    float to = 0.0f;
    float gain = 1.0f;
    float attack = 0.003f;
    float focus = 1.2f;  // higher is a narrower band
    float grains = 0.0f; // crackles a second; 0 is smooth
};

// A struck wooden bar.
struct Marimba
{
    float at = 0.0f;
    float pitch = 440.0f;
    float gain = 1.0f;
    float length = 0.45f;
};

// The two resonances that tell one vowel from another, as a small creature has them.
struct Vowel
{
    float low;
    float high;
};

namespace vowel
{
inline constexpr Vowel oo{430.0f, 950.0f};
inline constexpr Vowel oh{620.0f, 1100.0f};
inline constexpr Vowel ah{1000.0f, 1550.0f};
inline constexpr Vowel eh{700.0f, 2300.0f};
inline constexpr Vowel ee{450.0f, 3000.0f};
} // namespace vowel

// A cartoon voice that moves from one vowel to another.
struct Cheer
{
    float at = 0.0f;
    float length = 0.3f;
    Curve pitch{}; // over a time from 0 to 1
    Vowel from = vowel::oo;
    Vowel to = vowel::ee;
    float gain = 1.0f;
    float attack = 0.03f;
    float release = 0.1f;
};

// Step 0 is middle C; five steps make an octave of the major pentatonic scale.
float Pentatonic(int step);

class Synth
{
public:
    // The name seeds the noise. In a loop, what passes the end comes round to the start, so it has no seam.
    Synth(std::string_view name, float seconds, bool loop);

    float Length() const { return _seconds; }

    float Random(float low, float high) { return _rng.Float(low, high); }

    void Add(const Tone& tone);
    void Add(const Hiss& hiss);
    void Add(const Marimba& note);
    void Add(const Cheer& cheer);

    // For loops: layers that go on evenly all the way round. The bed's timing is ignored.
    void AddBed(const Hiss& hiss);
    void AddHum(float pitch, float gain);

    // Makes what is there so far flutter.
    void Tremolo(float rate, float depth);

    // Adds a small room to what is there so far.
    void Echo(float seconds, float gain);

    // Removes any offset, shapes the ends and brings the sound to the loudness, or as near as its peaks allow.
    std::vector<std::int16_t> Finish(float loudness);

private:
    template <class Next>
    void Layer(float at, float length, Next next);

    template <class Shape>
    void AddNoise(const Hiss& hiss, Shape shape);

    float WholeCycles(float rate) const;

    float _seconds;
    bool _loop;
    Rng _rng;
    std::vector<float> _samples;
};
