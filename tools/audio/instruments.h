// The voices: one tonal patch model (detuned oscillators, sub, filter with its
// own envelope, vibrato, optional two-operator FM) and the drum kit.
#pragma once

#include <cstdint>

#include "buffer.h"
#include "dsp.h"

namespace audio {

// A tonal instrument. Presets are plain values that songs copy and tweak.
struct Patch {
    Wave wave = Wave::Saw;
    Wave wave2 = Wave::Saw;
    double mix2 = 0.0;       // level of the second oscillator
    double interval2 = 0.0;  // its pitch offset in semitones
    int voices = 1;          // unison copies of the first oscillator
    double detune = 0.0;     // spread of the unison copies in cents
    double width = 0.0;      // stereo spread of the unison copies, 0 to 1
    double sub = 0.0;        // sine an octave below
    double pulseWidth = 0.5;
    Adsr amp;
    FilterMode filter = FilterMode::LowPass;
    double cutoff = 6000.0;  // Hz at middle C before key tracking
    double keyTrack = 0.5;   // how far the cutoff follows the pitch, 0 to 1
    double resonance = 0.1;
    double envOctaves = 0.0;  // filter envelope depth
    Adsr filterEnv{0.001, 0.2, 0.0, 0.1};
    double vibratoCents = 0.0;
    double vibratoRate = 5.5;
    double vibratoDelay = 0.25;
    double fmRatio = 0.0;  // modulator ratio; 0 means no FM
    double fmIndex = 0.0;
    double fmDecay = 0.5;  // seconds for the FM index to fall by e
    double drive = 0.0;    // pre-filter saturation, 0 clean
    double glide = 0.0;    // seconds to slide in from the previous note of a legato run
    double gain = 0.25;
    double pan = 0.0;
};

// Adds one note of `patch` at `midi` starting at `start` seconds, held for
// `held` seconds, into `out`. `seed` picks oscillator phases and noise.
// With the patch's glide set, the pitch slides in from `fromMidi`.
void renderNote(const Patch& patch, double midi, double start, double held, double velocity, std::uint32_t seed,
                StereoBuffer& out, double fromMidi = -1.0);

enum class Drum { Kick, Snare, Clap, Hat, OpenHat, Crash, Tom };

// The drum kit's sound: each song sets its own.
struct Kit {
    double kickHigh = 170.0;   // pitch sweep start, Hz
    double kickLow = 48.0;     // pitch it settles at
    double kickSweep = 0.035;  // seconds of the sweep
    double kickDecay = 0.38;
    double kickClick = 0.25;
    double kickDrive = 1.6;
    double snareTone = 185.0;
    double snareNoise = 0.75;
    double snareDecay = 0.17;
    double snareColour = 3500.0;  // band centre of the noise
    double clapDecay = 0.16;
    double hatDecay = 0.035;
    double openHatDecay = 0.22;
    double hatCutoff = 7500.0;
    double crashDecay = 1.6;
    double tomHigh = 220.0;
    double gain = 1.0;
};

// Adds one drum hit at `start` seconds; `pitchOffset` (semitones) tunes toms.
void renderDrum(const Kit& kit, Drum drum, double start, double velocity, double pitchOffset, std::uint32_t seed,
                StereoBuffer& out);

// A noise sweep rising over `length` seconds into the next section.
void renderRiser(double start, double length, double velocity, std::uint32_t seed, StereoBuffer& out);

// A falling boom that marks the start of a big section.
void renderImpact(double start, double velocity, std::uint32_t seed, StereoBuffer& out);

}  // namespace audio
