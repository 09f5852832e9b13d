// Plays a song's sections into one buffer per bus. The mixer then adds the
// effects and sums them; keeping the buses apart is what lets the kick duck
// the bass and pads.
#pragma once

#include <vector>

#include "buffer.h"
#include "song.h"

namespace audio {

struct Buses {
    StereoBuffer drums;   // kick, hats, cymbals: kept dry
    StereoBuffer snares;  // snare, clap, toms: these get the room
    StereoBuffer bass, pad, arp, lead, counter, fx;
    std::vector<double> kickTimes;  // seconds, for the sidechain
};

// Renders `repeats` passes of the song's sections back to back from time 0
// into buffers of `frames` frames. Throws PatternError for a bad pattern or
// progression and std::invalid_argument for a section naming an unknown line or a line
// whose row neither divides a bar nor fills whole bars.
Buses sequence(const Song& song, double fs, int repeats, std::size_t frames);

}  // namespace audio
