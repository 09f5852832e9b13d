// Second level: a darker electro drive in A minor at 128 bpm, square-wave
// hook over a gritty bass that pushes on the off-sixteenths.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Puts together a Song from preset patches, drum settings, patterns and a section list, for the
// sequencer to play. Lines of the same role share one patch, so pad and stab differ only in
// pattern, octave and velocity. The eight sections total 48 bars of 1.875 s, which is 90 s.
Song Cancion_02() {
    Song s;
    s.name = "Cancion_02";
    s.bpm = 128.0;
    s.tonic = 57;  // A
    s.scale = Scale::Minor;
    s.bass = presets::reeseBass();
    // Assigning the preset replaces the whole patch, so an override like this must come after it.
    s.bass.gain = 0.3;
    s.pad = presets::warmPad();
    s.pad.cutoff = 1000.0;
    s.arp = presets::pluck();
    s.arp.cutoff = 1400.0;
    s.lead = presets::squareLead();
    s.counter = presets::supersawLead();
    s.counter.gain = 0.18;
    s.kit.kickLow = 45.0;
    s.kit.kickDecay = 0.32;
    s.kit.snareTone = 210.0;
    s.kit.hatDecay = 0.028;
    s.mix.sidechain = 0.65;
    // fill8 is seven bars of rests, 7 x 16 = 112 steps, plus 16 written ones, so its hits fall
    // only in its eighth bar. The octave line repeats the pattern of hook on the counter patch, so
    // a change to the tune has to be made in both.
    s.lines = {
        {"fill8", Role::Snare, restBars(7) + "........x.x.xxXX", 1, 0, 0.75},
        {"kick", Role::Kick, "X...x...x...x..."},
        {"clap", Role::Clap, "....x.......x..."},
        {"snare", Role::Snare, "....x.......x..o", 1, 0, 0.7},
        {"hat", Role::Hat, "x.xox.xox.xox.xo"},
        {"open", Role::OpenHat, "..x...x...x...x.", 1, 0, 0.5},
        {"fill", Role::Snare, "x.......x.......x.......x.......x...x...x...x...x.x.x.x.xxxxXXXX", 1, 0, 0.8},
        {"toms", Role::Tom, "................ ................ ................ ....1.1.3.3.5.5.", 1, 0, 0.7},
        {"bassLow", Role::Bass, "1 - . . | . . 1 . | 1 - . . | . . 1' ."},
        {"bassDrive", Role::Bass, "1 . 1 1' | . 1 1 . | 1 . 1 1' | . 1 5 7"},
        {"pad", Role::Pad, "x---------------"},
        {"stab", Role::Pad, "x..x..x...x..x..", 1, 1, 0.7},
        {"arp", Role::Arp, "1 5 1' 5 3' 1' 5 3"},
        {"verse", Role::Lead, "1 - - 3 | 3 - 1 - | 5, - - - | . . 7, 1 | 5, - - - | 7, - 1 - | 3 - - - | 2 - 7, -", 4,
         0, 0.75},
        {"hook", Role::Lead,
         "1 - 1 3 5 - 3 1 | 6, - 1 - 3 - 1 - | 5, - 7, 1 3 - 2 1 | 7, - 5, - 7, - 2 - |"
         "5 - 5 6 5 - 3 - | 3 - 1 - 6, - 1 - | 2 - 3 - 5 - 3 2 | 1 - - - - - . . ",
         2},
        {"octave", Role::Counter,
         "1 - 1 3 5 - 3 1 | 6, - 1 - 3 - 1 - | 5, - 7, 1 3 - 2 1 | 7, - 5, - 7, - 2 - |"
         "5 - 5 6 5 - 3 - | 3 - 1 - 6, - 1 - | 2 - 3 - 5 - 3 2 | 1 - - - - - . . ",
         2, 1},
    };
    const char* loop = "1 6 3 7";
    // No Kick line plays in bars 21 to 24 or 33 to 36, so the sidechain has no kick to duck the
    // other buses with there. The second of these sections has four bars for the eight-bar verse
    // line, so at most half of it fits.
    s.sections = {
        {4, "1", {"kick", "hat", "bassLow"}, true},
        {8, loop, {"kick", "snare", "hat", "bassLow", "pad", "arp"}},
        {8, loop, {"kick", "clap", "hat", "bassLow", "pad", "arp", "verse"}},
        {4, "6 7 1 7", {"fill", "toms", "hat", "bassLow", "pad"}, false, false, true},
        {8, loop, {"kick", "clap", "hat", "open", "bassDrive", "stab", "arp", "hook", "fill8"}, true, true},
        {4, "6 7 3 5", {"pad", "arp", "verse"}, false, false, true},
        {8, loop, {"kick", "clap", "hat", "open", "bassDrive", "stab", "arp", "hook", "octave", "fill8"}, true, true},
        {4, "6 7 1 1", {"kick", "hat", "bassLow", "pad"}, true},
    };
    s.fadeOut = 2.0;
    return s;
}

}  // namespace audio::songs
