// Send effects and the sidechain duck, applied to whole bus buffers.
#pragma once

#include <vector>

#include "buffer.h"

namespace audio {

// Multiplies `bus` by a gain that drops by `depth` at each kick and recovers
// over `recover` seconds: the pumping that makes the groove breathe.
void duck(StereoBuffer& bus, const std::vector<double>& kickTimes, double depth, double recover);

// Ping-pong echo of `send` added into `out`; the repeats are darkened so they
// sit behind the dry sound.
void pingPongDelay(const StereoBuffer& send, double seconds, double feedback, StereoBuffer& out);

// A small room of parallel combs and series all-passes (Schroeder's layout)
// added into `out`.
void reverb(const StereoBuffer& send, double size, StereoBuffer& out);

}  // namespace audio
