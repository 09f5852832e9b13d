// The first level's track: a bright, friendly drive in D major at 120 bpm,
// so a beat is exactly 30 game steps and a bar 120. Every section is a whole
// number of 4-bar phrases; the big changes fall on bars 5, 13, 17, 25, 29 and 37.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Builds a complete song as plain data and returns it by value; no audio is rendered here. The
// patches come first, then the named lines, then the sections, which refer to those lines by their
// exact names. The seven sections add up to 40 bars, and at 0.125 s a step that makes 80 s.
Song Cancion_01() {
    Song s;
    s.name = "Cancion_01";
    s.bpm = 120.0;
    s.tonic = 62;  // D
    s.scale = Scale::Major;
    s.bass = presets::pluckBass();
    s.pad = presets::warmPad();
    s.arp = presets::pluck();
    s.lead = presets::supersawLead();
    s.counter = presets::squareLead();
    s.counter.gain = 0.16;
    // Fields are positional, so a velocity can only be given after slotSteps and octave. A row
    // must divide a bar or fill whole bars: bassDrive has 20 characters but 16 slots, because the
    // ' mark belongs to the digit before it, and verse has 64 slots of two steps, which is 128
    // steps or eight bars.
    s.lines = {
        {"fill8", Role::Snare, restBars(7) + "....x...x.x.xXxX", 1, 0, 0.75},
        {"kick", Role::Kick, "X...x...x...x..."},
        {"clap", Role::Clap, "....x.......x..."},
        {"hat", Role::Hat, "..x...x...x...x."},
        {"hat16", Role::Hat, "oxXxoxXxoxXxoxXx", 1, 0, 0.7},
        {"open", Role::OpenHat, "..x...x...x...x.", 1, 0, 0.6},
        {"roll", Role::Snare, "x...x...x...x... x...x...x...x... x.x.x.x.x.x.x.x. xxxxxxxxXXXXXXXX", 1, 0, 0.8},
        {"bassPulse", Role::Bass, "1.1.1.1.1.1.1.1."},
        {"bassDrive", Role::Bass, "1.1'.1.1'.1.1'.1.1'."},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1 3 5 1' 5 3 1 3 | 1 3 5 1' 5 1' 5 3"},
        {"verse", Role::Lead,
         "1 - 3 - 5 - 3 - | 5 - - 4 3 - 2 - | 3 - 2 - 1 - 6, - | 4 - 3 - 2 - - - |"
         "1 - 3 - 5 - 6 - | 5 - - 4 3 - 2 - | 3 - 2 - 1 - 7, - | 1 - - - . . . . ",
         2, -1, 0.8},
        {"hook", Role::Lead,
         "5 - 5 6 5 - 3 - | 2 - 2 3 2 - 7, - | 3 - 3 5 6 - 5 3 | 2 - 1 - 2 3 - - |"
         "5 - 5 6 5 - 3 - | 2 - 2 3 2 - 5 - | 6 - 5 3 5 - 3 2 | 1 - - - . . . . ",
         2},
        {"harmony", Role::Counter, "3 - - - 2 - - - 3 - - - 2 - - -", 4, 1},
    };
    const char* loop = "1 5 6 4";
    // The flags after the line names are crash, impact and riser, in that order. Each riser
    // section runs straight into an impact, at bars 17 and 29, so keep such pairs together when
    // reordering.
    s.sections = {
        {4, loop, {"kick", "hat", "bassPulse", "pad"}, true},
        {8, loop, {"kick", "clap", "hat", "bassPulse", "pad", "arp", "verse"}},
        {4, "4 5 6 5", {"kick", "hat16", "roll", "bassPulse", "pad", "arp"}, false, false, true},
        {8, loop, {"kick", "clap", "hat16", "open", "bassDrive", "pad", "arp", "hook", "fill8"}, true, true},
        {4, "6 4 1 5", {"pad", "arp", "hat"}, false, false, true},
        {8, loop, {"kick", "clap", "hat16", "open", "bassDrive", "pad", "arp", "hook", "harmony", "fill8"}, true, true},
        {4, "4 5 1 1", {"kick", "clap", "hat", "bassPulse", "pad"}, true},
    };
    s.fadeOut = 2.0;
    return s;
}

}  // namespace audio::songs
