/*
 * Computes oscillator samples, envelope levels and filter outputs one value at a time. Oscillator
 * and Svf carry state between calls, so they are called once per sample, in order, while Adsr::at
 * depends only on its settings and arguments. Svf::set comes before process and may be called
 * again mid-sound.
 */
#include "dsp.h"

#include <algorithm>

namespace audio {

double Oscillator::next(double hz, double fs, double pulseWidth) {
    // A step over half a cycle is above what the sample rate can carry: 20000 Hz at 32000 Hz gives
    // 0.625 and is held at 0.5.
    const double dt = std::min(hz / fs, 0.5);
    double out = 0.0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(2.0 * kPi * phase_);
            break;
        case Wave::Saw:
            out = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
            break;
        case Wave::Square: {
            // Moves the falling edge at pulseWidth to phase 0, where polyBlep expects an edge.
            double shifted = phase_ + (1.0 - pulseWidth);
            shifted -= std::floor(shifted);
            // Minus the pulse's mean, so narrow pulses add no offset to the mix.
            out = (phase_ < pulseWidth ? 1.0 : -1.0) + polyBlep(phase_, dt) - polyBlep(shifted, dt) -
                  (2.0 * pulseWidth - 1.0);
            break;
        }
        case Wave::Triangle: {
            // A leaky integral of the band-limited square keeps the triangle clean too.
            double shifted = phase_ + 0.5;
            shifted -= std::floor(shifted);
            const double sq = (phase_ < 0.5 ? 1.0 : -1.0) + polyBlep(phase_, dt) - polyBlep(shifted, dt);
            // Half a cycle sums dt to 0.5, so the factor 4 gives a rise of 2, from -1 to 1; the
            // small leak lets a starting offset die away.
            triState_ = 4.0 * dt * sq + (1.0 - 0.002) * triState_;
            out = triState_;
            break;
        }
        case Wave::Noise:
            out = noise_.next();
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return out;
}

double Adsr::at(double t, double held) const {
    if (t < 0.0) return 0.0;
    auto heldLevel = [this](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < held) return heldLevel(t);
    // A note let go during its attack fades from the level it reached: attack 0.01 and held 0.005
    // start the release at 0.5.
    const double fromLevel = heldLevel(held);
    const double r = t - held;
    if (r >= release) return 0.0;
    // Exponential-looking tail that still lands exactly on zero.
    const double x = 1.0 - r / release;
    return fromLevel * x * x;
}

void Svf::set(double cutoff, double resonance, double fs) {
    // tan() runs off to infinity at fs / 2, so the cutoff stops at 0.45 fs, which is 14400 Hz for
    // 32000.
    cutoff = std::clamp(cutoff, 20.0, fs * 0.45);
    const double g = std::tan(kPi * cutoff / fs);
    k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

double Svf::process(double in, FilterMode mode) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::BandPass:
            return v1;
        case FilterMode::HighPass:
            return in - k_ * v1 - v2;
    }
    return v2;
}

}  // namespace audio
