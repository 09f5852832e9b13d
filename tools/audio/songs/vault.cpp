// The vault's loop: hushed and mysterious in D harmonic minor at 92 bpm,
// bells over a deep sub and a slow half-time pulse.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

Song VAULT() {
    Song s;
    s.name = "VAULT";
    s.bpm = 92.0;
    s.tonic = 62;  // D
    s.scale = Scale::HarmonicMinor;
    s.loops = true;
    s.bass = presets::subBass();
    s.pad = presets::warmPad();
    s.pad.cutoff = 800.0;
    // The 0.8 s attack takes almost a third of a 2.6 s bar, so each chord swells in. The 1.2 s
    // release of the last one runs past the end of the loop and is heard under its start.
    s.pad.amp = {0.8, 1.0, 0.8, 1.2};
    s.arp = presets::bell();
    s.arp.fmRatio = 2.0;
    s.arp.gain = 0.16;
    s.lead = presets::glassPad();
    s.lead.amp = {0.05, 0.4, 0.7, 0.5};
    s.lead.gain = 0.14;
    s.counter = presets::bell();
    s.counter.fmRatio = 1.41;
    s.kit.kickHigh = 120.0;
    s.kit.kickDecay = 0.5;
    s.kit.kickClick = 0.1;
    s.kit.snareNoise = 0.5;
    s.kit.hatDecay = 0.05;
    s.mix.sidechain = 0.3;
    s.mix.reverb = 0.45;
    s.mix.delay = 0.35;
    s.mix.loudness = 0.13;
    // shadow has the same tokens as bells, so a change to the tune must be made in both. Their 32
    // tokens of 4 slots make 128 slots, or 8 bars, which fits either section exactly once.
    s.lines = {
        {"kick", Role::Kick, "X.........x.....", 1, 0, 0.8},
        {"rim", Role::Snare, "........x.......", 1, 0, 0.5},
        {"hat", Role::Hat, "..o...x...o...x.", 1, 0, 0.6},
        {"sub", Role::Bass, "1-------1---5---", 1, 1},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1 5 1' 5 3' 5 1' 5", 2},
        {"bells", Role::Counter, "5 - 4 3 | 1 - 3 - | 6, - - - | 7, - - - | 1 - 2 3 | 4 - 3 1 | 1 - - - | 7, - - -", 4},
        {"shadow", Role::Lead, "5 - 4 3 | 1 - 3 - | 6, - - - | 7, - - - | 1 - 2 3 | 4 - 3 1 | 1 - - - | 7, - - -", 4,
         -1},
    };
    // The second progression steps down from the tonic through the raised seventh, where the chord
    // is C sharp diminished.
    s.sections = {
        {8, "1 6 4 5", {"kick", "hat", "sub", "pad", "bells"}},
        {8, "1 7 6 5", {"kick", "rim", "hat", "sub", "pad", "arp", "bells", "shadow"}},
    };
    return s;
}

}  // namespace audio::songs
