// Where the sound goes: to the device, into a recording, or, costing nothing, nowhere.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace audio
{
// Without a device the game is silent, which is no error. Close it before the program ends.
void OpenDevice();
void CloseDevice();
void PauseDevice(bool isPaused);

// Each frame between the two calls adds its share of the mix: mono, at kSampleRate.
void StartRecording();
std::vector<float> StopRecording();

// The bytes of a 16-bit WAV file.
std::string EncodeWav(std::span<const float> samples);

// How often the clip of this name has been started; throws if there is none.
int PlayCount(std::string_view clipName);

// For the frame loop.
void Update();
} // namespace audio
