// Fourth level: heavy half-time in E minor at 140 bpm. The drops put the
// snare on beat three and let a driven, growling bass fill the space.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Sets up the patches, kit, mix, lines and sections of one song and returns the finished value.
// The half-time feel comes from the patterns alone: bpm stays at 140 throughout, so a bar is about
// 1.71 s and the 48 bars about 82.3 s. Both four-bar riser sections lead straight into an impact,
// at bars 13 and 41.
Song Cancion_04() {
    Song s;
    s.name = "Cancion_04";
    s.bpm = 140.0;
    s.tonic = 64;  // E
    s.scale = Scale::Minor;
    s.bass = presets::reeseBass();
    s.bass.drive = 2.5;
    s.bass.envOctaves = 2.4;
    // Replaces the filter envelope as a whole, so none of the preset's own values remain in it.
    s.bass.filterEnv = {0.001, 0.09, 0.15, 0.05};
    s.bass.resonance = 0.45;
    s.pad = presets::warmPad();
    s.pad.cutoff = 900.0;
    s.arp = presets::pluck();
    s.lead = presets::supersawLead();
    s.lead.cutoff = 2600.0;
    s.counter = presets::bell();
    s.kit.kickHigh = 190.0;
    s.kit.kickLow = 42.0;
    s.kit.kickDecay = 0.45;
    s.kit.kickDrive = 2.2;
    s.kit.snareTone = 170.0;
    s.kit.snareDecay = 0.22;
    s.kit.snareNoise = 0.8;
    s.mix.sidechain = 0.7;
    s.mix.reverb = 0.3;
    // roll tightens over its four bars, with 4, 4, 8 and 16 hits, and so fills the four-bar
    // sections that use it. theme and bells have 32 slots of four steps each, 128 steps or eight
    // bars.
    s.lines = {
        {"four", Role::Kick, "X...x...x...x..."},
        {"halfKick", Role::Kick, "X.......x.x..... X.......x.....x.", 1, 0, 1.0},
        {"halfSnare", Role::Snare, "........X.......", 1, 0, 1.0},
        {"halfClap", Role::Clap, "........X.......", 1, 0, 0.6},
        {"hat", Role::Hat, "x.x.x.x.x.x.x.x."},
        {"hatTrip", Role::Hat, "x.xxx.x.x.xxx.xo"},
        {"roll", Role::Snare, "x...x...x...x... x...x...x...x... x.x.x.x.x.x.x.x. xxxxxxxxXXXXXXXX", 1, 0, 0.75},
        {"bassHold", Role::Bass, "1---------------", 1, 1, 0.6},
        {"growl", Role::Bass, "1 - - 1' | . 1 . 1' | 1 - 5 . | 1' . 7 ."},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1 5 3 5 1' 5 3 5"},
        {"theme", Role::Lead, "1 - - 3 | 3 - 1 - | 6, - - 1 | 7, - - - | 5, - 1 - | 3 - 2 1 | 4 - - 1 | 7, - 4 -", 4,
         -1},
        {"bells", Role::Counter, "5 - 3 - | 1 - 3 - | 6 - 5 - | 2 - - - | 5 - 3 - | 1 - 6, - | 4 - 1 - | 7, - - -", 4,
         1, 0.7},
    };
    const char* loop = "1 6 4 7";
    // bells sounds over two progressions, the loop and 6 4 1 7. As a Counter line it keeps the
    // same notes over both, while Bass and Arp lines move with the chords.
    s.sections = {
        {8, loop, {"hat", "pad", "arp", "bassHold", "bells"}},
        {4, loop, {"four", "roll", "pad", "arp", "bassHold"}, false, false, true},
        {16, loop, {"halfKick", "halfSnare", "halfClap", "hatTrip", "growl", "pad", "theme"}, true, true},
        {8, "6 4 1 7", {"pad", "arp", "bells", "hat"}},
        {4, loop, {"four", "roll", "pad", "arp", "bassHold"}, false, false, true},
        {8, loop, {"halfKick", "halfSnare", "halfClap", "hatTrip", "growl", "pad", "theme", "bells"}, true, true},
    };
    s.fadeOut = 2.0;
    return s;
}

}  // namespace audio::songs
