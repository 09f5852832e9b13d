// The menu tune: a light, happy loop in C major at 116 bpm. It is rendered as
// a seamless loop: its last bar leads back into its first.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

Song Menu_SC() {
    Song s;
    s.name = "Menu_SC";
    s.bpm = 116.0;
    s.tonic = 60;  // C
    s.scale = Scale::Major;
    s.loops = true;
    s.bass = presets::pluckBass();
    s.pad = presets::glassPad();
    s.arp = presets::pluck();
    s.arp.cutoff = 1300.0;
    s.lead = presets::squareLead();
    s.lead.gain = 0.18;
    s.counter = presets::bell();
    s.kit.kickDecay = 0.3;
    s.kit.hatDecay = 0.03;
    s.mix.sidechain = 0.45;
    s.mix.loudness = 0.15;
    s.lines = {
        {"kick", Role::Kick, "X...x...x...x..."},
        {"clap", Role::Clap, "....x.......x...", 1, 0, 0.8},
        {"hat", Role::Hat, "..x...x...x...x."},
        {"shaker", Role::Hat, "oxoxoxoxoxoxoxox", 1, 0, 0.6},
        {"bass", Role::Bass, "1.1'.1.1'.1.1'.5.1'."},
        {"pad", Role::Pad, "x---------------", 1, 0, 0.8},
        {"arp", Role::Arp, "1 3 5 1' 5 3 1 5"},
        {"bells", Role::Counter, "5 - - - 3 - - - 4 - - - 2 - - -", 4},
        {"hook", Role::Lead,
         "1 - 3 - 5 - 3 1 | 7, - 2 - 5 - - - | 6 - 5 - 4 - 3 - | 2 - - - 5, - 7, - |"
         "1 - 3 - 5 - 1' - | 7 - 5 - 3 - 2 - | 3 - 4 - 6 - 4 - | 2 - - - - - . . ",
         2},
    };
    s.sections = {
        {8, "1 6 4 5", {"kick", "hat", "bass", "pad", "arp", "bells"}, true},
        {8, "1 3 4 5", {"kick", "clap", "hat", "shaker", "bass", "pad", "arp", "hook"}, true},
        {8, "6 4 1 5", {"kick", "shaker", "bass", "pad", "bells"}},
    };
    return s;
}

}  // namespace audio::songs
