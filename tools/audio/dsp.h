// Signal building blocks of the synthesiser: oscillators, envelopes, filters,
// a seeded noise source and the soft clipper. Everything here is plain
// arithmetic on doubles/floats so a render is the same on every run.
#pragma once

#include <cmath>
#include <cstdint>

namespace audio {

inline constexpr double kPi = 3.14159265358979323846;

// MIDI note number to frequency in Hz (A4 = 69 = 440 Hz).
inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// Band-limiting correction for a hard edge at phase 0; dt is the phase step.
// Without it the saw and square alias audibly in the high notes.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Seeded xorshift noise; each voice owns one so renders never share state.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A phase accumulator that produces one waveform.
class Oscillator {
public:
    Oscillator(Wave wave, double startPhase, std::uint32_t noiseSeed)
        : wave_(wave), phase_(startPhase), noise_(noiseSeed) {}
    // One sample at frequency hz for sample rate fs; pulseWidth only shapes the square.
    double next(double hz, double fs, double pulseWidth = 0.5);

private:
    Wave wave_;
    double phase_;
    double triState_ = 0.0;
    Noise noise_;
};

// Attack, decay, sustain, release in seconds (sustain as a level).
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.8;
    double release = 0.1;
    // Level at time t after the note starts, for a note held for `held` seconds.
    double at(double t, double held) const;
    // Whole length of a note held for `held` seconds, release included.
    double length(double held) const { return held + release; }
};

enum class FilterMode { LowPass, BandPass, HighPass };

// Zero-delay-feedback state-variable filter: stable under fast cutoff sweeps,
// which the plucks and risers rely on.
class Svf {
public:
    // cutoff in Hz, resonance 0 (none) to ~0.95 (ringing).
    void set(double cutoff, double resonance, double fs);
    double process(double in, FilterMode mode);
    void reset() { ic1_ = ic2_ = 0.0; }

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 2;
    double ic1_ = 0, ic2_ = 0;
};

// Unity below the knee, then bends smoothly towards +-1 so no sample ever
// reaches full scale however hot the mix is.
inline float softClip(float x, float knee = 0.6f) {
    const float a = std::fabs(x);
    if (a <= knee) return x;
    const float over = (a - knee) / (1.0f - knee);
    const float y = knee + (1.0f - knee) * std::tanh(over);
    return x < 0 ? -y : y;
}

}  // namespace audio
