// Small figures that many recipes share.
#pragma once

#include "engine/audio/synth.hpp"

#include <initializer_list>

namespace gesture
{
// A cork leaving a bottle.
void Pop(Synth& synth, float at, float pitch, float gain = 1.0f);

// Something soft landing.
void Thump(Synth& synth, float at, float pitch, float gain = 1.0f);

// Small rising bubbles, scattered over a stretch of time and over an octave above the pitch.
void Bubbles(Synth& synth, float at, float seconds, int count, float pitch, float gain);

// Marimba notes one after another, as steps of the pentatonic scale.
inline constexpr int kRest = -100;
void Melody(Synth& synth, float at, float beat, std::initializer_list<int> steps, float gain = 1.0f, float ring = 0.4f);
} // namespace gesture
