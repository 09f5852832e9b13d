// Sixth level: a fast breakbeat in C minor at 150 bpm: broken kicks, ghost
// snares, a long detuned bass and a bright pulse hook racing over it.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Assembles a song by choosing preset patches, adjusting some of their settings, writing the
// patterns and then arranging them by name. Six sections make 48 bars; a step is 0.1 s and a bar
// 1.6 s, so the musical part lasts 76.8 s. reese and sub share the bass patch, and no section
// names both.
Song Cancion_06() {
    Song s;
    s.name = "Cancion_06";
    s.bpm = 150.0;
    s.tonic = 60;  // C
    s.scale = Scale::Minor;
    s.bass = presets::reeseBass();
    s.bass.detune = 32.0;
    s.bass.cutoff = 700.0;
    s.pad = presets::glassPad();
    s.arp = presets::pluck();
    s.arp.cutoff = 1200.0;
    s.lead = presets::squareLead();
    s.lead.pulseWidth = 0.3;
    s.counter = presets::supersawLead();
    s.counter.gain = 0.2;
    s.kit.kickHigh = 200.0;
    s.kit.kickDecay = 0.28;
    s.kit.snareTone = 240.0;
    s.kit.snareDecay = 0.14;
    s.kit.hatDecay = 0.025;
    s.mix.sidechain = 0.45;
    // Half a beat at 150 bpm is 0.2 s, so echoes fall two sixteenths apart instead of three.
    s.mix.delayBeats = 0.5;
    // breakKick and breakSnare are both two bars long and interlock. The kick hits slots 0 and 10,
    // then 2 and 10 in the second bar, leaving that bar's first beat open, and the two lines never
    // hit the same slot. Change one with the other in view.
    s.lines = {
        {"breakKick", Role::Kick, "X.........X..... ..X.......X....."},
        {"breakSnare", Role::Snare, "....X.......X... ....X..o.o..X..o"},
        {"hat", Role::Hat, "xoxoxoxoxoxoxoxo"},
        {"ride", Role::OpenHat, "x...x...x...x...", 1, 0, 0.35},
        {"four", Role::Kick, "X...x...x...x..."},
        {"roll", Role::Snare, "x...x...x...x... x.x.x.x.x.x.x.x. xxxxxxxxxxxxxxxx XXXXXXXXXXXXXXXX", 1, 0, 0.7},
        {"reese", Role::Bass, "1 - - - - - - - - - 1' - 1 - - -"},
        {"sub", Role::Bass, "1---------------", 1, 0, 0.6},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1 3 5 3 1' 3 5 3"},
        {"hook", Role::Lead,
         "1' - 7 - 5 - 3 - | 4 - 5 - 2 - - - | 3 - 4 - 5 - 1' - | 7 - 5 - 4 - 5 - |"
         "1' - 7 - 5 - 3 - | 4 - 5 - 7 - 2' - | 1' - 7 - 6 - 5 - | 4 - 3 - 2 - 5, - ",
         2, 0, 0.85},
        {"answer", Role::Counter, "5 - - - | 4 - - - | 3 - - - | 4 - 2 -", 4, 0, 0.8},
    };
    const char* loop = "1 7 6 7";
    // The eight-bar hook fits twice into the sixteen-bar section and once into the later eight-bar
    // one.
    s.sections = {
        {8, loop, {"hat", "pad", "arp", "sub"}, true},
        {16, loop, {"breakKick", "breakSnare", "hat", "reese", "arp", "hook"}, true, true},
        {8, "6 7 1 7", {"pad", "ride", "answer", "sub"}},
        {4, "6 3 7 7", {"four", "roll", "pad", "sub"}, false, false, true},
        {8, loop, {"breakKick", "breakSnare", "hat", "ride", "reese", "pad", "arp", "hook", "answer"}, true, true},
        {4, "6 7 1 1", {"breakKick", "breakSnare", "hat", "pad", "sub"}},
    };
    s.fadeOut = 2.0;
    return s;
}

}  // namespace audio::songs
