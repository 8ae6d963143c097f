// The riders' long "weee", in three parts, made to be played at half volume.
#pragma once

#include "engine/audio/audio_clip.hpp"

namespace clips
{
extern const AudioClip weeeBegin;
extern const AudioClip weeeMiddle; // a loop
extern const AudioClip weeeEnd;
} // namespace clips
