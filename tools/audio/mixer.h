// Turns a song into its finished stereo master: buses, sidechain, sends,
// loudness and the soft clipper.
#pragma once

#include "buffer.h"
#include "song.h"

namespace audio {

// Seconds of ringing kept after the last bar of a one-shot song.
inline constexpr double kTailSeconds = 2.5;
// Peak ceiling of every master, below full scale so the lossy encoder's
// overshoot cannot clip either.
inline constexpr float kCeiling = 0.94f;

// A song loops when `song.loops`: then the result is exactly song.seconds()
// long and its last frame runs on into its first.
StereoBuffer renderSong(const Song& song, double fs);

// A 20 Hz high-pass: offsets waste headroom and thump when a sound starts.
void blockDc(StereoBuffer& b);

// Scales `mix` so its RMS is `loudness`, then soft-clips under kCeiling.
void master(StereoBuffer& mix, double loudness);

}  // namespace audio
