// The runner's sounds, made to be played at full volume.
#pragma once

#include "engine/audio/audio_clip.hpp"

namespace clips
{
// Slicing: juicy suits most fruit, crisp suits apples and carrots, soft suits bananas and berries.
extern const AudioClip sliceJuicy1, sliceJuicy2, sliceJuicy3;
extern const AudioClip sliceCrisp1, sliceCrisp2;
extern const AudioClip sliceSoft1, sliceSoft2;

extern const AudioClip sawHitMetal;
extern const AudioClip changeIntoBomb;
extern const AudioClip explode;
extern const AudioClip sawLoop;
} // namespace clips
