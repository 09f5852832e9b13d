// The vault level's track: tense and fast in B harmonic minor at 145 bpm; the
// raised seventh gives the hook its mysterious pull back to the tonic.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Builds a track that plays once through: 48 bars at 145 bpm, about 79.4 s before the tail.
Song sound14() {
    Song s;
    s.name = "sound14";
    s.bpm = 145.0;
    s.tonic = 59;  // B
    s.scale = Scale::HarmonicMinor;
    s.bass = presets::pluckBass();
    s.bass.wave = Wave::Square;
    s.bass.cutoff = 320.0;
    s.pad = presets::warmPad();
    s.pad.cutoff = 1100.0;
    s.arp = presets::pluck();
    s.lead = presets::supersawLead();
    s.lead.cutoff = 3600.0;
    s.counter = presets::bell();
    // A ratio that is not a whole number puts the FM sidebands off the harmonic series, which
    // gives a metallic ring.
    s.counter.fmRatio = 1.41;
    s.kit.kickHigh = 180.0;
    s.kit.kickDecay = 0.33;
    s.kit.kickDrive = 2.0;
    s.kit.hatCutoff = 8500.0;
    s.kit.snareColour = 4200.0;
    s.mix.sidechain = 0.6;
    // Patterns repeat to fill their section, so their lengths are matched to its bars. fill8 rests
    // for 7 bars and plays in the 8th, so it sounds twice in the 16-bar section. roll is 4 bars
    // long, rising from 4 hits a bar to 8 and then 16, and fills its 4-bar section once.
    s.lines = {
        {"fill8", Role::Snare, restBars(7) + "....x.x.x.xxXXXX", 1, 0, 0.75},
        {"kick", Role::Kick, "X...x...x...x..."},
        {"clap", Role::Clap, "....x.......x..."},
        {"snare", Role::Snare, "....x.......x..x", 1, 0, 0.7},
        {"hat", Role::Hat, "..x...x...x...x."},
        {"hat16", Role::Hat, "xxXxxxXxxxXxxxXo", 1, 0, 0.7},
        {"toms", Role::Tom, "1..1..3...5..3.. 1..1..3...5.5.!5.", 1, -1, 0.7},
        {"roll", Role::Snare, "x...x...x...x... x...x...x...x... x.x.x.x.x.x.x.x. xxxxxxxxXXXXXXXX", 1, 0, 0.75},
        {"sub", Role::Bass, "1---------------", 1, 1, 0.6},
        {"gallop", Role::Bass, "1 . 1 1 | 1 . 1 1 | 1 . 1 1 | 1 . 5 1'", 1, 1},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1 1' 5 3 1 1' 5 3"},
        {"bells", Role::Counter, "5 - - - 3 - - - 1 - - - 7, - - -", 4, 0, 0.8},
        {"hook", Role::Lead,
         "1 - 2 3 2 - 1 7, | 1 - - - 5, - - - | 6, - 1 - 3 - 4 - | 5 - 4 - 3 - 2 - |"
         "1 - 2 3 2 - 1 7, | 1 - - - 3 - 5 - | 6 - 5 - 4 - 3 - | 2 - 7, - 5, - - - ",
         2},
    };
    // Triads on B, G, E and F sharp; the raised seventh makes the last one major.
    const char* loop = "1 6 4 5";
    // A name with no line above makes renderSong throw. The trailing flags are positional, so the
    // earlier ones are written out as false to reach the third.
    s.sections = {
        {8, loop, {"hat", "pad", "bells", "sub"}},
        {8, loop, {"kick", "hat", "toms", "gallop", "pad", "arp", "bells"}, true},
        {4, "6 4 5 5", {"kick", "roll", "pad", "arp", "sub"}, false, false, true},
        {16, loop, {"kick", "clap", "snare", "hat16", "gallop", "pad", "arp", "hook", "fill8"}, true, true},
        {4, "6 4 5 5", {"pad", "bells", "toms", "sub"}, false, false, true},
        {8,
         loop,
         {"kick", "clap", "snare", "hat16", "toms", "gallop", "pad", "arp", "hook", "bells", "fill8"},
         true,
         true},
    };
    s.fadeOut = 2.0;
    return s;
}

}  // namespace audio::songs
