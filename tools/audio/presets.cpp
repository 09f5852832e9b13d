/*
 * Builds each named sound by starting from the default Patch and overriding the fields that shape
 * it. A field left alone keeps its default: a preset that sets no glide does not slide, and one
 * that sets no envOctaves has no filter sweep.
 */
#include "presets.h"

namespace audio::presets {

Patch supersawLead() {
    Patch p;
    p.wave = Wave::Saw;
    p.voices = 5;
    p.detune = 28.0;
    p.width = 0.7;
    p.amp = {0.004, 0.25, 0.75, 0.12};
    p.cutoff = 3200.0;
    p.resonance = 0.15;
    p.envOctaves = 1.6;
    p.filterEnv = {0.002, 0.3, 0.2, 0.15};
    p.vibratoCents = 12.0;
    // Takes effect only inside a legato run, where the sequencer passes the previous note.
    p.glide = 0.025;
    p.gain = 0.3;
    return p;
}

Patch squareLead() {
    Patch p;
    p.wave = Wave::Square;
    p.pulseWidth = 0.35;
    p.wave2 = Wave::Square;
    p.mix2 = 0.35;
    // Puts the second square an octave above the first.
    p.interval2 = 12.0;
    p.amp = {0.003, 0.15, 0.7, 0.08};
    p.cutoff = 4200.0;
    p.envOctaves = 1.0;
    p.filterEnv = {0.001, 0.15, 0.3, 0.1};
    p.vibratoCents = 18.0;
    p.vibratoRate = 6.0;
    p.glide = 0.02;
    p.gain = 0.22;
    return p;
}

Patch pluck() {
    Patch p;
    p.wave = Wave::Saw;
    p.voices = 2;
    p.detune = 10.0;
    p.width = 0.5;
    // With a sustain of zero the note dies away even while it is held.
    p.amp = {0.002, 0.18, 0.0, 0.12};
    p.cutoff = 900.0;
    p.resonance = 0.35;
    p.envOctaves = 3.0;
    p.filterEnv = {0.001, 0.12, 0.0, 0.1};
    p.gain = 0.28;
    return p;
}

Patch bell() {
    Patch p;
    p.wave = Wave::Sine;
    // A ratio that is not a whole number puts the sidebands off the harmonic series, which gives
    // the metallic ring.
    p.fmRatio = 3.5;
    p.fmIndex = 2.2;
    p.fmDecay = 0.35;
    p.amp = {0.002, 0.9, 0.0, 0.6};
    p.cutoff = 9000.0;
    p.gain = 0.26;
    return p;
}

Patch warmPad() {
    Patch p;
    p.wave = Wave::Saw;
    p.voices = 4;
    p.detune = 22.0;
    p.width = 0.9;
    p.amp = {0.25, 0.4, 0.8, 0.6};
    p.cutoff = 1400.0;
    p.keyTrack = 0.3;
    p.resonance = 0.1;
    p.envOctaves = 0.6;
    p.filterEnv = {0.5, 1.0, 0.4, 0.6};
    // The sequencer plays three or four pad notes at once and they add up, so each one is kept
    // quiet.
    p.gain = 0.12;
    return p;
}

Patch glassPad() {
    Patch p;
    p.wave = Wave::Triangle;
    p.voices = 3;
    p.detune = 14.0;
    p.width = 0.8;
    p.wave2 = Wave::Square;
    p.mix2 = 0.25;
    p.interval2 = 12.0;
    p.amp = {0.4, 0.5, 0.85, 0.9};
    p.cutoff = 2400.0;
    p.keyTrack = 0.2;
    p.gain = 0.16;
    return p;
}

Patch pluckBass() {
    Patch p;
    p.wave = Wave::Saw;
    p.sub = 0.6;
    p.amp = {0.002, 0.2, 0.6, 0.05};
    p.cutoff = 380.0;
    p.keyTrack = 0.6;
    p.resonance = 0.3;
    // Opens the filter by up to 2.6 octaves, from 380 Hz to roughly 2300 Hz before key tracking.
    p.envOctaves = 2.6;
    p.filterEnv = {0.001, 0.12, 0.1, 0.05};
    p.gain = 0.42;
    return p;
}

Patch reeseBass() {
    Patch p;
    p.wave = Wave::Saw;
    p.voices = 2;
    p.detune = 24.0;
    p.width = 0.3;
    p.sub = 0.7;
    // Saturation comes before the filter, so the low cutoff also tames the harmonics it adds.
    p.drive = 1.2;
    p.amp = {0.004, 0.3, 0.85, 0.06};
    p.cutoff = 520.0;
    p.keyTrack = 0.5;
    p.resonance = 0.25;
    p.envOctaves = 1.4;
    p.filterEnv = {0.002, 0.25, 0.2, 0.08};
    p.gain = 0.36;
    return p;
}

Patch subBass() {
    Patch p;
    p.wave = Wave::Triangle;
    p.sub = 0.9;
    p.amp = {0.004, 0.2, 0.9, 0.08};
    p.cutoff = 600.0;
    p.gain = 0.3;
    return p;
}

}  // namespace audio::presets
