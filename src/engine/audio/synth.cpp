#include "engine/audio/synth.hpp"

#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <numeric>

namespace
{
constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr std::size_t kControlSamples = 32; // pitches and filters are steered once in this many
constexpr float kMaxPeak = 0.9f;
constexpr float kLoudnessWindow = 0.1f;
constexpr float kEndFade = 0.012f;
constexpr float kRumbleCutoff = 30.0f;
constexpr float kGrainDecay = 1.0f - kSampleSeconds / 0.003f;

std::size_t SampleCount(float seconds)
{
    return static_cast<std::size_t>(RoundToInt(seconds * kSampleRate));
}

// Rises over the attack, then dies away to exactly nothing.
float Pluck(float time, float attack, float length)
{
    const float left = InverseLerp(length, attack, time);
    return SmoothStep(0.0f, attack, time) * left * left * left;
}

// In even musical steps.
float Slide(float from, float to, float t)
{
    return to > 0.0f ? from * std::pow(to / from, t) : from;
}

// A sine to about a thousandth, for a phase in turns from 0 up; several times quicker than the exact one.
float Wave(float turns)
{
    const float x = 1.0f - 2.0f * (turns - static_cast<float>(static_cast<int>(turns)));
    const float parabola = 4.0f * x * (1.0f - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

void Turn(float& phase, float pitch)
{
    phase += pitch * kSampleSeconds;
    if (phase >= 1.0f)
        phase -= 1.0f;
}

// A state-variable band-pass, which stays stable while it is swept. Its gain at the centre is 1.
class BandPass
{
public:
    void Tune(float centre, float focus)
    {
        _g = std::tan(kPi * centre * kSampleSeconds);
        _k = 1.0f / focus;
        _a = 1.0f / (1.0f + _g * (_g + _k));
    }

    float operator()(float in)
    {
        const float band = _a * (_band + _g * (in - _low));
        _low += 2.0f * _g * band;
        _band = 2.0f * band - _band;
        return band * _k;
    }

private:
    float _g = 0.0f, _k = 0.0f, _a = 0.0f;
    float _band = 0.0f, _low = 0.0f;
};

// The root mean square of the loudest stretch.
float LoudestLevel(const std::vector<float>& samples)
{
    const std::size_t window = SampleCount(kLoudnessWindow);
    double energy = 0.0;
    double most = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const float leaving = i >= window ? samples[i - window] : 0.0f;
        energy += samples[i] * samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

std::uint64_t SeedOf(std::string_view name)
{
    return std::accumulate(name.begin(), name.end(), std::uint64_t{1},
                           [](std::uint64_t seed, unsigned char letter) { return seed * 131 + letter; });
}
} // namespace

float Pentatonic(int step)
{
    constexpr float kMiddleC = 261.63f;
    constexpr float kSemitones[] = {0, 2, 4, 7, 9};
    const int octave = FloorToInt(static_cast<float>(step) / 5.0f);
    return kMiddleC * std::exp2(static_cast<float>(octave) + kSemitones[step - 5 * octave] / 12.0f);
}

Synth::Synth(std::string_view name, float seconds, bool loop)
    : _seconds(seconds), _loop(loop), _rng(SeedOf(name)), _samples(SampleCount(seconds))
{}

// Adds next(time, steer) for each sample of a stretch; `steer` says when to work out the slow things again.
template <class Next>
void Synth::Layer(float at, float length, Next next)
{
    std::size_t place = SampleCount(at);
    for (std::size_t i = 0, count = SampleCount(length); i < count; ++i, ++place)
    {
        if (place >= _samples.size())
        {
            if (!_loop)
                return;
            place %= _samples.size();
        }
        _samples[place] += next(static_cast<float>(i) * kSampleSeconds, i % kControlSamples == 0);
    }
}

void Synth::Add(const Tone& tone)
{
    float phase = 0.0f;
    float pitch = 0.0f;
    Layer(tone.at, tone.length, [&](float time, bool steer) {
        if (steer)
        {
            const float left = 1.0f - time / tone.length;
            pitch = Slide(tone.from, tone.to, 1.0f - left * left * left);
            pitch *= 1.0f + tone.wobble * Wave(time * tone.wobbleRate);
        }
        Turn(phase, pitch);
        return (Wave(phase) + tone.overtone * Wave(2.0f * phase)) * tone.gain * Pluck(time, tone.attack, tone.length);
    });
}

template <class Shape>
void Synth::AddNoise(const Hiss& hiss, Shape shape)
{
    // Two filters in a row keep the top soft.
    BandPass first;
    BandPass second;
    float evenGain = 0.0f;
    float grain = 1.0f;
    float untilGrain = 0.0f;
    Layer(hiss.at, hiss.length, [&](float time, bool steer) {
        if (steer)
        {
            const float centre = Slide(hiss.from, hiss.to, time / hiss.length);
            first.Tune(centre, hiss.focus);
            second.Tune(centre, 0.7f);
            evenGain = std::sqrt(kSampleRate * hiss.focus / centre) * 0.5f; // a narrow band lets less through
        }
        if (hiss.grains > 0.0f)
        {
            grain = 0.1f + (grain - 0.1f) * kGrainDecay;
            untilGrain -= kSampleSeconds;
            if (untilGrain <= 0.0f)
            {
                grain = Random(0.7f, 2.2f);
                untilGrain = Random(0.2f, 1.8f) / hiss.grains;
            }
        }
        return second(first(Random(-1.0f, 1.0f) * grain)) * evenGain * hiss.gain * shape(time);
    });
}

void Synth::Add(const Hiss& hiss)
{
    AddNoise(hiss, [&](float time) { return Pluck(time, hiss.attack, hiss.length); });
}

void Synth::Add(const Marimba& note)
{
    // A tuned bar rings two octaves up as well, and the mallet adds a brief knock higher still.
    Add(Tone{.at = note.at, .length = note.length, .from = note.pitch, .gain = note.gain, .attack = 0.002f});
    Add(Tone{.at = note.at, .length = note.length * 0.25f, .from = note.pitch * 4.0f, .gain = note.gain * 0.22f});
    Add(Tone{.at = note.at, .length = 0.02f, .from = std::min(note.pitch * 9.2f, 7000.0f), .gain = note.gain * 0.06f});
}

void Synth::Add(const Cheer& cheer)
{
    BandPass low;
    BandPass high;
    float phase = 0.0f;
    float pitch = 0.0f;
    const float vibratoRate = Random(5.5f, 7.5f);
    Layer(cheer.at, cheer.length, [&](float time, bool steer) {
        if (steer)
        {
            pitch = cheer.pitch(time / cheer.length) * (1.0f + 0.012f * Wave(time * vibratoRate));
            const float mouth = SmoothStep(0.0f, 0.6f * cheer.length, time);
            low.Tune(Lerp(cheer.from.low, cheer.to.low, mouth), 3.0f);
            high.Tune(Lerp(cheer.from.high, cheer.to.high, mouth), 5.0f);
        }
        Turn(phase, pitch);

        // A smooth pulse in each cycle, whose overtones die out before they can alias.
        const float fundamental = Wave(phase);
        const float throat = fundamental / (1.5f - 1.414f * Wave(phase + 0.25f));
        const float shape =
            SmoothStep(0.0f, cheer.attack, time) * SmoothStep(cheer.length, cheer.length - cheer.release, time);
        return (0.15f * fundamental + 0.6f * low(throat) + high(throat)) * cheer.gain * shape;
    });
}

void Synth::AddBed(const Hiss& hiss)
{
    // Two swells, half a turn apart, add up to an even power.
    Hiss swell = hiss;
    swell.length = _seconds;
    for (const float at : {0.0f, 0.5f * _seconds})
    {
        swell.at = at;
        AddNoise(swell, [&](float time) { return Wave(0.5f * time / _seconds); });
    }
}

void Synth::AddHum(float pitch, float gain)
{
    const float rate = WholeCycles(pitch);
    const float phase = Random(0.0f, 1.0f);
    Layer(0.0f, _seconds, [&](float time, bool) { return Wave(phase + time * rate) * gain; });
}

void Synth::Tremolo(float rate, float depth)
{
    const float turnsPerSample = WholeCycles(rate) * kSampleSeconds;
    for (std::size_t i = 0; i < _samples.size(); ++i)
        _samples[i] *= 1.0f + depth * Wave(static_cast<float>(i) * turnsPerSample);
}

void Synth::Echo(float seconds, float gain)
{
    const std::vector<float> dry = _samples;
    for (const float distance : {1.0f, 1.63f, 2.41f})
    {
        std::size_t i = 0;
        Layer(seconds * distance, _seconds, [&](float, bool) { return dry[i++] * gain; });
        gain *= 0.55f;
    }
}

std::vector<std::int16_t> Synth::Finish(float loudness)
{
    // A loop's filter is first run once round, so that it starts in the state it ends in.
    constexpr float kFollow = kTau * kRumbleCutoff * kSampleSeconds;
    float rumble = 0.0f;
    if (_loop)
        for (const float sample : _samples)
            rumble += (sample - rumble) * kFollow;

    float peak = 1e-6f;
    for (std::size_t i = 0; i < _samples.size(); ++i)
    {
        rumble += (_samples[i] - rumble) * kFollow;
        _samples[i] -= rumble;
        if (!_loop)
            _samples[i] *= SmoothStep(0.0f, kEndFade, static_cast<float>(_samples.size() - 1 - i) * kSampleSeconds);
        peak = std::max(peak, std::abs(_samples[i]));
    }

    const float gain = std::min(kMaxPeak / peak, std::pow(10.0f, loudness / 20.0f) / LoudestLevel(_samples));
    std::vector<std::int16_t> result(_samples.size());
    std::ranges::transform(_samples, result.begin(),
                           [&](float sample) { return static_cast<std::int16_t>(sample * gain * 32767.0f); });
    return result;
}

// The nearest rate that fits a whole number of times into the clip.
float Synth::WholeCycles(float rate) const
{
    return std::round(rate * _seconds) / _seconds;
}
