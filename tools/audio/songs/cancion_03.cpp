// Third level: a swung, bouncy chip-funk in F major at 100 bpm, seventh
// chords, octave-jumping bass and a pulse-wave hook.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Fills in a Song: sounds and mix first, then the patterns, then 32 bars of sections that pick
// patterns by name. Bass and arp degrees follow the chord of the moment while lead and counter
// degrees stay tied to the scale, so new chords move the first two but not the melodies. At 2.4 s
// a bar the musical part lasts 76.8 s.
Song Cancion_03() {
    Song s;
    s.name = "Cancion_03";
    s.bpm = 100.0;
    s.tonic = 65;  // F
    s.scale = Scale::Major;
    // Every second sixteenth starts 0.28 x 0.15 s = 0.042 s late; the length given by seconds()
    // does not depend on this.
    s.swing = 0.28;
    s.bass = presets::pluckBass();
    s.bass.wave = Wave::Square;
    s.bass.pulseWidth = 0.4;
    s.pad = presets::glassPad();
    s.arp = presets::pluck();
    s.arp.wave = Wave::Square;
    s.arp.pulseWidth = 0.25;
    s.arp.voices = 1;
    s.lead = presets::squareLead();
    s.lead.pulseWidth = 0.5;
    s.counter = presets::bell();
    s.kit.kickHigh = 150.0;
    s.kit.kickDecay = 0.3;
    s.kit.snareTone = 230.0;
    s.kit.snareDecay = 0.12;
    s.kit.hatDecay = 0.03;
    s.mix.sidechain = 0.35;
    // Half a beat at 100 bpm is 0.3 s; the default of 0.75 would give 0.45 s.
    s.mix.delayBeats = 0.5;
    s.lines = {
        {"kick", Role::Kick, "X.....x...X....x"},
        {"snare", Role::Snare, "....X.......X..."},
        {"ghost", Role::Snare, "..o....o.o....o.", 1, 0, 0.6},
        {"hat", Role::Hat, "x.x.x.x.x.x.x.x."},
        {"hat16", Role::Hat, "xoxoxoxoxoxoxoxo"},
        {"open", Role::OpenHat, "......x.......x.", 1, 0, 0.6},
        {"fill", Role::Tom, "................ ................ ................ 5.5.3.3.1.1.!1.!1.", 1, 0, 0.8},
        {"bass", Role::Bass, "1 . 1' . | . 1 . 1' | . 1 . 5 | 1' . 5 ."},
        {"pad", Role::Pad, "x-------x.......", 1, 0, 0.8},
        {"arp", Role::Arp, "1 3 5 3 1' 5 3 5"},
        {"hook", Role::Lead,
         "3 - 5 3 . 5 6 5 | 3 - 1 - . 6, 1 - | 2 - 4 2 . 4 5 4 | 2 - 7, - 5, - . . |"
         "3 - 5 3 . 5 6 5 | 1' - 7 6 5 - 3 - | 4 - 3 2 . 3 4 5 | 1 - - - . . . . ",
         2, -1},
        {"chorus", Role::Lead,
         "1' - 1' 7 6 - 5 - | 5 - 5 4 3 - 2 - | 3 - 3 5 1' - 7 6 | 6 - - - 5 - - - |"
         "4 - 4 5 6 - 4 - | 5 - 7 - 2' - 1' 7 | 1' - - - - - - - | . . . . . . . . ",
         2, -1},
        {"bells", Role::Counter, "5 - - - 3 - - - 1' - - - 7 - - -", 4, 0, 0.8},
        {"chorusBells", Role::Counter, "4 - - - 5 - - - 3 - - - 6 - - - 2 - - - 5 - - - 1' - - - - - - -", 4, 0, 0.8},
    };
    const char* verse = "17 67 27 57";
    // One chord per bar for eight bars. The chorusBells notes start with the chords and use the
    // same degrees, 4 5 3 6 2 5 1', but are read against the scale, so a change here needs a
    // matching one there. This variable holds chords; the quoted "chorus" below names a lead line.
    const char* chorus = "4 5 3 6 2 5 1 1";
    s.sections = {
        {4, verse, {"kick", "hat", "bass", "arp"}},
        {8, verse, {"kick", "snare", "ghost", "hat", "bass", "pad", "hook"}, true},
        {8,
         chorus,
         {"kick", "snare", "ghost", "hat16", "open", "bass", "pad", "arp", "chorus", "chorusBells"},
         true,
         true},
        {4, verse, {"snare", "hat", "pad", "arp", "fill"}, false, false, true},
        {8, verse, {"kick", "snare", "ghost", "hat16", "open", "bass", "pad", "arp", "hook", "bells"}, true, true},
    };
    s.fadeOut = 2.0;
    return s;
}

}  // namespace audio::songs
