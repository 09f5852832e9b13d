/*
 * Renders single notes, drum hits, risers and impacts straight into a shared buffer, adding to
 * what is there. A start time becomes a first frame, and a loop then builds each sample from
 * oscillators or noise, filters and envelopes local to the call. No state outlives a call, so the
 * same arguments and seed add the same samples. Frames past the buffer's end are dropped by
 * StereoBuffer::add, which lets tails run over it.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace audio {

// The two gains are cosine and sine of one angle, so their squares add up to 1: pan -1 gives 1 and
// 0, pan 0 gives 0.7071 on both sides.
PanGains panGains(double pan) {
    const double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * kPi;
    return {std::cos(a), std::sin(a)};
}

namespace {

// Recomputing filter coefficients every sample costs a tan(); this often is inaudible.
constexpr int kFilterUpdate = 16;

// Derives separate seeds from one note seed by changing the salt. The arithmetic relies on
// unsigned wrap-around, and the result is never 0.
std::uint32_t mixSeed(std::uint32_t seed, std::uint32_t salt) {
    std::uint32_t h = seed * 0x9E3779B1u ^ (salt + 0x7F4A7C15u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h ? h : 1u;
}

// The remainder tops out at 10006, so the phase stays below 1, as the oscillator's edge correction
// needs.
double phaseFromSeed(std::uint32_t seed) { return static_cast<double>(seed % 10007u) / 10007.0; }

// Rounds to the nearest frame; a negative start would not fit an unsigned index, so it becomes 0.
std::size_t firstFrame(double start, double fs) {
    return start <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(start * fs));
}

}  // namespace

// The signal order is oscillators, drive, filter, sub, then amplitude, and moving a stage changes
// the sound. fromMidi is the note to glide from; a negative value means no glide.
void renderNote(const Patch& p, double midi, double start, double held, double velocity, std::uint32_t seed,
                StereoBuffer& out, double fromMidi) {
    const double fs = out.fs;
    const int voices = std::max(1, p.voices);
    std::vector<Oscillator> oscs;
    std::vector<double> detunes;
    std::vector<PanGains> pans;
    for (int v = 0; v < voices; ++v) {
        const std::uint32_t s = mixSeed(seed, static_cast<std::uint32_t>(v));
        oscs.emplace_back(p.wave, phaseFromSeed(s), s);
        // Three voices get -0.5, 0 and 0.5, so a detune of 20 puts them at -10, 0 and 10 cents; a
        // lone voice would divide 0 by 0.
        const double spread = voices == 1 ? 0.0 : (static_cast<double>(v) / (voices - 1) - 0.5);
        detunes.push_back(std::pow(2.0, spread * p.detune / 1200.0));
        pans.push_back(panGains(std::clamp(p.pan + spread * 2.0 * p.width, -1.0, 1.0)));
    }
    Oscillator second(p.wave2, phaseFromSeed(mixSeed(seed, 101)), mixSeed(seed, 102));
    Oscillator sub(Wave::Sine, 0.0, 1);
    double carrier = 0.0;
    double modulator = 0.0;
    Svf filterL, filterR;

    const double baseHz = midiToHz(midi);
    // Voices with unrelated phases add by power, so four of them are scaled by 0.5 to stay about
    // as loud as one.
    const double unisonNorm = 1.0 / std::sqrt(static_cast<double>(voices));
    // At middle C the key factor is 1; with keyTrack 1 an octave up doubles the cutoff. Velocity
    // 0.5 scales it by 0.8.
    const double keyCutoff = p.cutoff * std::pow(baseHz / 261.63, p.keyTrack) * (0.6 + 0.4 * velocity);
    const double total = std::max(p.amp.length(held), p.filterEnv.length(held));
    const std::size_t begin = firstFrame(start, fs);
    const auto count = static_cast<std::size_t>(total * fs);
    const PanGains secondPan = panGains(p.pan);
    const double gain = p.gain * velocity;

    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        const double amp = p.amp.at(t, held);
        // Also true at n = 0, which sets the coefficients before the first process call.
        if (n % kFilterUpdate == 0) {
            const double env = p.filterEnv.at(t, held);
            const double cut = keyCutoff * std::pow(2.0, p.envOctaves * env);
            filterL.set(cut, p.resonance, fs);
            filterR.set(cut, p.resonance, fs);
        }
        double vib = 1.0;
        if (p.vibratoCents > 0.0 && t > p.vibratoDelay) {
            // Depth grows from 0 over 0.3 s after the delay, so the pitch does not jump when
            // vibrato sets in.
            const double depth = std::min(1.0, (t - p.vibratoDelay) / 0.3) * p.vibratoCents;
            vib = std::pow(2.0, depth * std::sin(2.0 * kPi * p.vibratoRate * t) / 1200.0);
        }
        double hz = baseHz * vib;
        // Pitch starts at fromMidi and closes in on midi with time constant glide. After 8 of them
        // a 12-semitone gap is down to 0.004 semitones, so the rest is skipped.
        if (p.glide > 0.0 && fromMidi >= 0.0 && t < 8.0 * p.glide)
            hz *= std::pow(2.0, (fromMidi - midi) / 12.0 * std::exp(-t / p.glide));

        double l = 0.0, r = 0.0;
        if (p.fmRatio > 0.0) {
            // Two operators: a sine carrier phase-modulated by a decaying sine.
            const double index = p.fmIndex * std::exp(-t / p.fmDecay);
            // Sampled before the phases advance, so both sines start at 0; as index decays the
            // tone settles to a plain sine.
            const double s = std::sin(2.0 * kPi * carrier + index * std::sin(2.0 * kPi * modulator));
            carrier += hz / fs;
            modulator += hz * p.fmRatio / fs;
            carrier -= std::floor(carrier);
            modulator -= std::floor(modulator);
            l = r = s * 0.7071;
        } else {
            for (int v = 0; v < voices; ++v) {
                const double s = oscs[v].next(hz * detunes[v], fs, p.pulseWidth) * unisonNorm;
                l += s * pans[v].left;
                r += s * pans[v].right;
            }
        }
        if (p.mix2 > 0.0) {
            const double s = second.next(hz * std::pow(2.0, p.interval2 / 12.0), fs, p.pulseWidth) * p.mix2;
            l += s * secondPan.left;
            r += s * secondPan.right;
        }
        if (p.drive > 0.0) {
            // Dividing by tanh(d) maps an input of 1 back to 1, and d is above 1 here, so the
            // divisor is not 0.
            const double d = 1.0 + p.drive;
            l = std::tanh(l * d) / std::tanh(d);
            r = std::tanh(r * d) / std::tanh(d);
        }
        l = filterL.process(l, p.filter);
        r = filterR.process(r, p.filter);
        if (p.sub > 0.0) {
            // An octave below the note, added after drive and filter so neither touches it.
            const double s = sub.next(hz * 0.5, fs) * p.sub * 0.7071;
            l += s;
            r += s;
        }
        out.add(begin + n, l * amp * gain, r * amp * gain);
    }
}

namespace {

// No seed is passed: the click noise starts from a fixed one, so kicks differ only by kit and
// velocity.
void renderKick(const Kit& k, std::size_t begin, double vel, StereoBuffer& out) {
    const double fs = out.fs;
    const auto count = static_cast<std::size_t>((k.kickDecay + 0.05) * fs);
    double phase = 0.0;
    Noise click(12345);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        const double hz = k.kickLow + (k.kickHigh - k.kickLow) * std::exp(-t / k.kickSweep);
        // Summing steps keeps the wave continuous while hz falls from kickHigh towards kickLow.
        phase += hz / fs;
        const double body = std::sin(2.0 * kPi * phase);
        // The 0.5 ms ramp softens the start; the decay is down to about 0.11 of full level at t =
        // kickDecay.
        const double env = std::exp(-t / (k.kickDecay * 0.45)) * std::min(1.0, t * 2000.0);
        const double clickEnv = std::exp(-t / 0.004) * k.kickClick;
        double s = body * env + click.next() * clickEnv * 0.5;
        s = std::tanh(s * k.kickDrive) / std::tanh(k.kickDrive);
        const double v = s * vel * 0.9 * k.gain;
        out.add(begin + n, v, v);
    }
}

void renderSnare(const Kit& k, std::size_t begin, double vel, std::uint32_t seed, StereoBuffer& out) {
    const double fs = out.fs;
    // Three time constants bring the noise down to about 5 percent.
    const auto count = static_cast<std::size_t>((k.snareDecay * 3.0) * fs);
    Noise noise(seed);
    Svf band, high;
    band.set(k.snareColour, 0.3, fs);
    high.set(900.0, 0.0, fs);
    double phase = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        const double hz = k.snareTone * (1.0 + 0.5 * std::exp(-t / 0.01));
        phase += hz / fs;
        // snareNoise shares out the level: 0.7 leaves 0.3 for the tone.
        const double tone = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.05) * (1.0 - k.snareNoise);
        const double nz = noise.next();
        const double bright = high.process(nz, FilterMode::HighPass) * 0.6 + band.process(nz, FilterMode::BandPass);
        const double s = tone + bright * k.snareNoise * std::exp(-t / k.snareDecay);
        const double v = s * vel * 0.55 * k.gain;
        out.add(begin + n, v * 0.96, v);
    }
}

void renderClap(const Kit& k, std::size_t begin, double vel, std::uint32_t seed, StereoBuffer& out) {
    const double fs = out.fs;
    const auto count = static_cast<std::size_t>((k.clapDecay * 3.0 + 0.03) * fs);
    Noise noise(seed);
    Svf band;
    band.set(1400.0, 0.45, fs);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        // Three quick bursts before the tail, as hands never land together.
        double env = 0.0;
        // Taking the maximum, not a sum, keeps the peak at 1: at 10 ms the first burst is at 0.19
        // and the second at 0.85, so 0.85 counts.
        for (double burst : {0.0, 0.009, 0.018})
            if (t >= burst) env = std::max(env, std::exp(-(t - burst) / 0.006));
        if (t >= 0.024) env = std::max(env, std::exp(-(t - 0.024) / k.clapDecay));
        const double s = band.process(noise.next(), FilterMode::BandPass) * env;
        const double v = s * vel * 1.1 * k.gain;
        out.add(begin + n, v, v * 0.94);
    }
}

void renderHat(const Kit& k, std::size_t begin, double vel, double decay, double pan, std::uint32_t seed,
               StereoBuffer& out) {
    const double fs = out.fs;
    const auto count = static_cast<std::size_t>(decay * 5.0 * fs);
    Noise noise(seed);
    Svf high, band;
    high.set(k.hatCutoff, 0.2, fs);
    band.set(10000.0, 0.2, fs);
    // Square partials at inharmonic ratios give the metallic edge noise lacks.
    std::array<double, 4> phases{};
    constexpr std::array<double, 4> ratios{1.0, 1.342, 1.738, 2.214};
    const PanGains g = panGains(pan);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        double metal = 0.0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            phases[i] += 3150.0 * ratios[i] / fs;
            phases[i] -= std::floor(phases[i]);
            // Four parts of 0.25 keep the sum within -1 to 1.
            metal += phases[i] < 0.5 ? 0.25 : -0.25;
        }
        const double raw = noise.next() * 0.7 + metal * 0.3;
        const double s = band.process(high.process(raw, FilterMode::HighPass), FilterMode::BandPass) * 0.6;
        const double env = std::exp(-t / decay);
        const double v = s * env * vel * 0.7 * k.gain;
        out.add(begin + n, v * g.left, v * g.right);
    }
}

void renderCrash(const Kit& k, std::size_t begin, double vel, std::uint32_t seed, StereoBuffer& out) {
    const double fs = out.fs;
    const auto count = static_cast<std::size_t>(k.crashDecay * 3.0 * fs);
    // Two noise sources with different seeds make the sides differ, which gives the width.
    Noise nl(seed), nr(seed ^ 0xABCDu);
    Svf hl, hr;
    hl.set(4500.0, 0.1, fs);
    hr.set(4500.0, 0.1, fs);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        const double env = std::exp(-t / k.crashDecay) * std::min(1.0, t * 800.0);
        const double v = env * vel * 0.22 * k.gain;
        out.add(begin + n, hl.process(nl.next(), FilterMode::HighPass) * v,
                hr.process(nr.next(), FilterMode::HighPass) * v);
    }
}

// pitchOffset, in semitones, sets both pitch and place: 12 doubles tomHigh, and 3 pans to 0.25,
// with 0.6 as the limit.
void renderTom(const Kit& k, std::size_t begin, double vel, double pitchOffset, StereoBuffer& out) {
    const double fs = out.fs;
    const double high = k.tomHigh * std::pow(2.0, pitchOffset / 12.0);
    const auto count = static_cast<std::size_t>(0.45 * fs);
    double phase = 0.0;
    const PanGains g = panGains(std::clamp(pitchOffset / 12.0, -0.6, 0.6));
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        phase += high * (0.7 + 0.3 * std::exp(-t / 0.05)) / fs;
        const double v = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.12) * vel * 0.6 * k.gain;
        out.add(begin + n, v * g.left, v * g.right);
    }
}

}  // namespace

// seed has no effect on kicks and toms, and pitchOffset matters to toms only.
void renderDrum(const Kit& kit, Drum drum, double start, double velocity, double pitchOffset, std::uint32_t seed,
                StereoBuffer& out) {
    const std::size_t begin = firstFrame(start, out.fs);
    switch (drum) {
        case Drum::Kick:
            renderKick(kit, begin, velocity, out);
            break;
        case Drum::Snare:
            renderSnare(kit, begin, velocity, seed, out);
            break;
        case Drum::Clap:
            renderClap(kit, begin, velocity, seed, out);
            break;
        case Drum::Hat:
            renderHat(kit, begin, velocity, kit.hatDecay, 0.25, seed, out);
            break;
        case Drum::OpenHat:
            renderHat(kit, begin, velocity, kit.openHatDecay, -0.2, seed, out);
            break;
        case Drum::Crash:
            renderCrash(kit, begin, velocity, seed, out);
            break;
        case Drum::Tom:
            renderTom(kit, begin, velocity, pitchOffset, out);
            break;
    }
}

void renderRiser(double start, double length, double velocity, std::uint32_t seed, StereoBuffer& out) {
    const double fs = out.fs;
    const std::size_t begin = firstFrame(start, fs);
    const auto count = static_cast<std::size_t>(length * fs);
    Noise nl(seed), nr(seed * 7u + 3u);
    Svf fl, fr;
    for (std::size_t n = 0; n < count; ++n) {
        const double x = static_cast<double>(n) / static_cast<double>(count);
        if (n % kFilterUpdate == 0) {
            // Rises five octaves, from 300 Hz through about 1697 Hz halfway to nearly 9600 Hz.
            const double cut = 300.0 * std::pow(2.0, 5.0 * x);
            fl.set(cut, 0.6, fs);
            fr.set(cut, 0.6, fs);
        }
        // Squaring x holds the swell back: halfway through it is at a quarter of its peak.
        const double v = x * x * velocity * 0.35;
        out.add(begin + n, fl.process(nl.next(), FilterMode::BandPass) * v,
                fr.process(nr.next(), FilterMode::BandPass) * v);
    }
}

void renderImpact(double start, double velocity, std::uint32_t seed, StereoBuffer& out) {
    const double fs = out.fs;
    const std::size_t begin = firstFrame(start, fs);
    const auto count = static_cast<std::size_t>(1.6 * fs);
    Noise noise(seed);
    Svf low;
    low.set(1200.0, 0.0, fs);
    double phase = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / fs;
        // The pitch starts at 120 Hz and sinks towards 40 Hz.
        phase += (40.0 + 80.0 * std::exp(-t / 0.25)) / fs;
        const double boom = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.45);
        const double hiss = low.process(noise.next(), FilterMode::LowPass) * std::exp(-t / 0.3) * 0.5;
        // The first 2 ms fade in, so the hiss does not start with a click.
        const double v = (boom * 0.6 + hiss) * velocity * 0.5 * std::min(1.0, t * 500.0);
        out.add(begin + n, v, v);
    }
}

}  // namespace audio
