// A stereo render target. Voices add into it at a time in seconds so the
// sequencer never deals in sample indices.
#pragma once

#include <cstddef>
#include <vector>

namespace audio {

struct StereoBuffer {
    StereoBuffer() = default;
    StereoBuffer(std::size_t frames, double sampleRate) : left(frames, 0.0f), right(frames, 0.0f), fs(sampleRate) {}

    std::size_t frames() const { return left.size(); }
    // Adds one frame; writes past the end are dropped (tails of the last notes).
    void add(std::size_t i, double l, double r) {
        if (i < left.size()) {
            left[i] += static_cast<float>(l);
            right[i] += static_cast<float>(r);
        }
    }

    std::vector<float> left;
    std::vector<float> right;
    double fs = 44100.0;
};

// Equal-power gains for a pan position from -1 (left) to 1 (right).
struct PanGains {
    double left;
    double right;
};
PanGains panGains(double pan);

}  // namespace audio
