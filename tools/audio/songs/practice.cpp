// The practice loop: calm and warm in E-flat major at 84 bpm, swung soft
// drums, seventh chords and an electric-piano melody to breathe to.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Builds the song as plain data; nothing is rendered here. Sections refer to lines by name, so
// renaming a line means changing each section that lists it.
Song PRACTICE() {
    Song s;
    s.name = "PRACTICE";
    s.bpm = 84.0;
    s.tonic = 63;  // E-flat
    s.scale = Scale::Major;
    // A looping song is rendered at exactly its own length, with no tail: 16 bars of 4 beats at 84
    // bpm, about 45.7 s.
    s.loops = true;
    // Off sixteenths come late by this fraction of a sixteenth: 0.3 of 60 / 84 / 4 s is about 54
    // ms.
    s.swing = 0.3;
    // Assigning a preset replaces the whole patch, so changes to its fields must follow it.
    s.bass = presets::subBass();
    s.bass.gain = 0.25;
    s.pad = presets::glassPad();
    s.pad.gain = 0.12;
    s.arp = presets::bell();
    s.arp.fmRatio = 1.0;
    s.arp.fmIndex = 1.2;
    s.arp.gain = 0.12;
    s.lead = presets::bell();
    s.lead.fmRatio = 1.0;
    s.lead.fmIndex = 1.6;
    // Sustain is 0, so even a held key dies away over the 1.2 s decay.
    s.lead.amp = {0.003, 1.2, 0.0, 0.8};
    s.counter = presets::bell();
    s.kit.kickHigh = 110.0;
    s.kit.kickDecay = 0.35;
    s.kit.kickClick = 0.05;
    s.kit.kickDrive = 1.0;
    s.kit.snareNoise = 0.6;
    s.kit.snareDecay = 0.12;
    s.kit.snareColour = 2500.0;
    s.kit.hatDecay = 0.03;
    s.kit.gain = 0.7;
    s.mix.sidechain = 0.15;
    s.mix.reverb = 0.4;
    s.mix.delay = 0.2;
    s.mix.loudness = 0.12;
    s.lines = {
        {"kick", Role::Kick, "X.......x.x.....", 1, 0, 0.8},
        {"snare", Role::Snare, "....x.......x...", 1, 0, 0.6},
        {"hat", Role::Hat, "x.o.x.o.x.o.x.oo", 1, 0, 0.5},
        {"bass", Role::Bass, "1 - - - - - . 5, | 1 - - - 5, - . .", 1, 1},
        {"pad", Role::Pad, "x---------------"},
        {"keys", Role::Arp, "1 3 5 7 5 3 1 3", 2, -1},
        {"melody", Role::Lead,
         "3 - - 5 - - 3 2 | 1 - - - 6, - - - | 2 - - 4 - - 2 1 | 7, - - - 5, - - - |"
         "1' - - 7 - - 6 5 | 5 - - - 3 - - - | 4 - - 3 - - 2 1 | 2 - - - - - . . ",
         2, -1},
    };
    // Each section ends on 57, the dominant seventh, which leads back to 17 when the loop
    // restarts.
    s.sections = {
        {4, "17 67 27 57", {"kick", "hat", "bass", "pad", "keys"}},
        {8, "17 67 27 57 47 37 27 57", {"kick", "snare", "hat", "bass", "pad", "keys", "melody"}},
        {4, "47 37 27 57", {"hat", "bass", "pad", "keys"}},
    };
    return s;
}

}  // namespace audio::songs
