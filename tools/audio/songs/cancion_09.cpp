// The hidden ninth track: the fastest, drum-and-bass in F-sharp minor at 170
// bpm, a moving detuned bass under a long-note hook.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Lays out a song as two builds, each followed by a sixteen-bar section with the full drums and
// the hook. The quieter sections use pad and sub, the full ones stab and reese, and each pair
// shares one patch. The 56 bars last about 79.1 s, and the list ends on a full section with no
// quieter one after it.
Song Cancion_09() {
    Song s;
    s.name = "Cancion_09";
    s.bpm = 170.0;
    s.tonic = 54;  // F-sharp
    s.scale = Scale::Minor;
    s.bass = presets::reeseBass();
    s.bass.detune = 28.0;
    s.bass.drive = 1.8;
    s.pad = presets::glassPad();
    s.arp = presets::pluck();
    s.arp.cutoff = 1100.0;
    s.lead = presets::supersawLead();
    s.lead.amp = {0.01, 0.3, 0.8, 0.2};
    s.counter = presets::bell();
    s.kit.kickHigh = 210.0;
    s.kit.kickLow = 50.0;
    s.kit.kickDecay = 0.26;
    s.kit.snareTone = 250.0;
    s.kit.snareDecay = 0.16;
    s.kit.hatDecay = 0.022;
    s.mix.sidechain = 0.5;
    // At 170 bpm 1.5 beats is about 0.53 s, twice the time the default would give.
    s.mix.delayBeats = 1.5;
    // roll doubles its hits in each of its four bars: 2, 4, 8, 16. stab groups the sixteenths as 3
    // + 3 + 2, twice a bar, so any edit has to keep the sum at 16.
    s.lines = {
        {"fill8", Role::Snare, restBars(7) + "....X..x.xX.xxXX", 1, 0, 0.75},
        {"kick", Role::Kick, "X.........X..... X.........X...x."},
        {"snare", Role::Snare, "....X.......X... ....X..o....X.o."},
        {"hat", Role::Hat, "x.xox.xox.xox.xo"},
        {"ride", Role::OpenHat, "..x...x...x...x.", 1, 0, 0.4},
        {"roll", Role::Snare, "x.......x.......x...x...x...x...x.x.x.x.x.x.x.x.xxxxxxxxXXXXXXXX", 1, 0, 0.7},
        {"reese", Role::Bass, "1 - - - - - - - 1' - - - 7 - 5 -", 1, 1},
        {"sub", Role::Bass, "1---------------", 1, 1, 0.6},
        {"pad", Role::Pad, "x---------------"},
        {"stab", Role::Pad, "x..x..x.x..x..x.", 1, 1, 0.6},
        {"arp", Role::Arp, "1 5 1' 3' 1' 5 3 5"},
        {"bells", Role::Counter, "1' - - - 7 - - - 6 - - - 5 - - -", 4, 0, 0.7},
        {"hook", Role::Lead,
         "5 - - - 3 - 1 - | 3 - - - 1 - 6, - | 2 - - - 7, - 5, - | 5, - - - - - . . |"
         "5 - 6 - 5 - 3 - | 3 - - - 1 - 3 - | 4 - - - 2 - 7, - | 5, - - - 7, - 1 - ",
         2},
    };
    const char* loop = "1 6 7 5";
    // kick is named only in the two sixteen-bar sections, bars 13 to 28 and 41 to 56, so the
    // sidechain setting matters only there.
    s.sections = {
        {8, loop, {"hat", "pad", "arp", "sub"}, true},
        {4, loop, {"roll", "pad", "arp", "sub"}, false, false, true},
        {16, loop, {"kick", "snare", "hat", "ride", "reese", "stab", "arp", "hook", "fill8"}, true, true},
        {8, "4 6 7 1", {"pad", "bells", "sub", "hat"}},
        {4, "4 6 7 7", {"roll", "pad", "arp", "sub"}, false, false, true},
        {16, loop, {"kick", "snare", "hat", "ride", "reese", "stab", "arp", "hook", "bells", "fill8"}, true, true},
    };
    s.fadeOut = 2.5;
    return s;
}

}  // namespace audio::songs
