// The world's only source of randomness: a small seeded generator
// (xoshiro256**, seeded through splitmix64), copied with snapshots.
#pragma once

#include <array>
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    // The four words come from four different counter values put through a one-to-one mixing, so
    // no two are equal. Even seed 0 therefore never gives the all-zero state, from which next()
    // could only return 0.
    void reseed(std::uint64_t seed) {
        for (auto& w : s_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    const std::array<std::uint64_t, 4>& words() const { return s_; }

private:
    // `k` must lie within 1 to 63: with 0 the right shift would be by 64 bits, which is undefined.
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace eng
