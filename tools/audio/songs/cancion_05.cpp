// Fifth level: uplifting trance in G major at 136 bpm: rolling off-beat bass,
// gated arpeggios, a long breakdown and a wide supersaw anthem.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Describes a 48-bar song, about 84.7 s long, entirely by values. Each section lists the lines
// that sound together and the chords under them; a line can return in several sections, so editing
// one pattern changes every section that names it. The patches and mix are set once and hold for
// the whole song.
Song Cancion_05() {
    Song s;
    s.name = "Cancion_05";
    s.bpm = 136.0;
    s.tonic = 55;  // G
    s.scale = Scale::Major;
    s.bass = presets::pluckBass();
    s.bass.amp = {0.002, 0.09, 0.2, 0.03};
    s.pad = presets::warmPad();
    s.pad.detune = 30.0;
    s.arp = presets::pluck();
    s.arp.amp = {0.001, 0.08, 0.0, 0.05};
    s.lead = presets::supersawLead();
    s.lead.voices = 7;
    s.lead.detune = 34.0;
    s.counter = presets::bell();
    s.mix.sidechain = 0.7;
    s.mix.delay = 0.32;
    s.mix.reverb = 0.32;
    // roller rests on slots 0, 4, 8 and 12 of the bar, just where kick hits, so none of its notes
    // starts on a kick. hookBells repeats the hook pattern note for note on the counter patch;
    // edit the two together.
    s.lines = {
        {"fill8", Role::Snare, restBars(7) + "....x...x.xxXXXX", 1, 0, 0.75},
        {"kick", Role::Kick, "X...x...x...x..."},
        {"clap", Role::Clap, "....x.......x..."},
        {"hat", Role::Hat, "..x...x...x...x."},
        {"hat16", Role::Hat, "oxoxoxXxoxoxoxXx", 1, 0, 0.7},
        {"open", Role::OpenHat, "..x...x...x...x.", 1, 0, 0.6},
        {"roll", Role::Snare, "x...x...x...x... x...x...x...x... x.x.x.x.x.x.x.x. xxxxxxxxXXXXXXXX", 1, 0, 0.75},
        {"roller", Role::Bass, ". 1 1 1 | . 1 1 1 | . 1 1 1 | . 1 1 1", 1, 1},
        {"bassLong", Role::Bass, "1-------1-------", 1, 1, 0.7},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1 3 5 1' 3' 1' 5 3"},
        {"line", Role::Counter, "3 - - - 2 - - - 1 - - - 2 - - -", 4, 1, 0.8},
        {"hook", Role::Lead,
         "3 - 5 - 6 - 5 3 | 3 - - 2 1 - 5, - | 2 - 3 - 5 - 3 2 | 2 - - - 1 - 2 - |"
         "3 - 5 - 6 - 1' 7 | 6 - - 5 3 - 5 - | 5 - 3 - 2 - 1 - | 2 - - - - - . . ",
         2},
        {"hookBells", Role::Counter,
         "3 - 5 - 6 - 5 3 | 3 - - 2 1 - 5, - | 2 - 3 - 5 - 3 2 | 2 - - - 1 - 2 - |"
         "3 - 5 - 6 - 1' 7 | 6 - - 5 3 - 5 - | 5 - 3 - 2 - 1 - | 2 - - - - - . . ",
         2, 1, 0.8},
    };
    // hook and hookBells play only over 6 4 1 5, and line only over 1 3 6 4. Being tied to the
    // scale, they would not follow a changed chord. hookBells brings in the tune at bar 17 and
    // hook joins it at bar 29.
    s.sections = {
        {8, "1 3 6 4", {"kick", "hat", "roller", "arp"}, true},
        {8, "1 3 6 4", {"kick", "clap", "hat16", "roller", "pad", "arp", "line"}},
        {8, "6 4 1 5", {"pad", "bassLong", "hookBells"}, true},
        {4, "6 4 1 5", {"kick", "roll", "pad", "arp", "bassLong"}, false, false, true},
        {16,
         "6 4 1 5",
         {"kick", "clap", "hat16", "open", "roller", "pad", "arp", "hook", "hookBells", "fill8"},
         true,
         true},
        {4, "1", {"kick", "hat", "pad", "bassLong"}, true},
    };
    s.fadeOut = 2.5;
    return s;
}

}  // namespace audio::songs
