/*
 * Works out a song's length from its sections and its tempo.
 */
#include "song.h"

namespace audio {

int Song::bars() const {
    int total = 0;
    for (const Section& s : sections) total += s.bars;
    return total;
}

double Song::seconds() const { return bars() * 16 * stepSeconds(bpm); }

}  // namespace audio
