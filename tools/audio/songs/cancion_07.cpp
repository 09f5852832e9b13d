// Seventh level: neon synthwave in B-flat major at 108 bpm: steady eighth
// bass, shimmering sixteenth arps and a singing, vibrato-heavy lead.
#include "../presets.h"
#include "songs.h"

namespace audio::songs {

// Creates a song value in which a verse and a chorus progression alternate under changing sets of
// lines. The chorus sections swap the two-hit kick line for the four-hit one, which also doubles
// how often the sidechain ducks bass, pad and arp. The sections total 36 bars of about 2.22 s,
// which is 80 s.
Song Cancion_07() {
    Song s;
    s.name = "Cancion_07";
    s.bpm = 108.0;
    s.tonic = 58;  // B-flat
    s.scale = Scale::Major;
    s.bass = presets::pluckBass();
    s.bass.cutoff = 500.0;
    s.pad = presets::warmPad();
    s.pad.voices = 5;
    s.pad.cutoff = 1800.0;
    s.arp = presets::pluck();
    s.arp.wave = Wave::Square;
    s.arp.pulseWidth = 0.3;
    s.lead = presets::supersawLead();
    s.lead.voices = 3;
    s.lead.detune = 14.0;
    s.lead.vibratoCents = 22.0;
    s.lead.vibratoRate = 5.0;
    s.lead.amp = {0.02, 0.3, 0.8, 0.25};
    s.counter = presets::bell();
    s.kit.kickHigh = 140.0;
    s.kit.kickDecay = 0.42;
    s.kit.snareTone = 180.0;
    s.kit.snareDecay = 0.3;
    s.kit.clapDecay = 0.25;
    s.mix.sidechain = 0.4;
    s.mix.reverb = 0.4;
    s.mix.delay = 0.3;
    // The last bar of toms has 18 characters but 16 slots, since the comma and the ! each belong
    // to a digit. With three bars of rests before it, the line fills a four-bar section and its
    // hits come in bar 24, just ahead of the impact at bar 25.
    s.lines = {
        {"fill8", Role::Snare, restBars(7) + "........x..xx.XX", 1, 0, 0.75},
        {"kick", Role::Kick, "X.......X.......", 1, 0, 1.0},
        {"four", Role::Kick, "X...x...x...x..."},
        {"snare", Role::Snare, "....X.......X..."},
        {"clap", Role::Clap, "....x.......x...", 1, 0, 0.7},
        {"hat", Role::Hat, "xoxoxoxoxoxoxoxo"},
        {"toms", Role::Tom, "................ ................ ................ 5.3.1.5.3.1.5,.!1.", 1, 0, 0.8},
        {"bass", Role::Bass, "1.1.1.1.1.1'.1.1.", 1, 1},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1 5 1' 5 3' 5 1' 5"},
        {"verse", Role::Lead, "3 - - - 2 - 1 - | 2 - - - 5, - - - | 1 - - - 7, - 6, - | 7, - - - - - . . ", 2},
        {"chorus", Role::Lead,
         "5 - 5 - 6 - 5 - | 5 - 3 - 2 - 1 - | 2 - 3 - 5 - 3 - | 2 - - - 1 - - - |"
         "5 - 5 - 6 - 1' - | 7 - 5 - 3 - 2 - | 1 - 2 - 3 - 5 - | 1 - - - - - . . ",
         2},
        {"sparkle", Role::Counter, "1' 5 3 5 | 1' 5 3 5 | 7 5 2 5 | 7 5 2 5", 2, 1, 0.5},
    };
    // This variable and the next hold chords, while the quoted "verse" and "chorus" in the
    // sections name lead lines; renaming one does not affect the other.
    const char* verse = "6 5 4 5";
    const char* chorus = "1 5 4 4";
    // sparkle is a two-bar Counter line, 16 slots of two steps, and plays over both progressions.
    // It repeats the same scale notes whatever the chord is.
    s.sections = {
        {4, verse, {"pad", "arp", "hat"}},
        {8, verse, {"kick", "snare", "hat", "bass", "pad", "arp", "verse"}, true},
        {8, chorus, {"four", "snare", "clap", "hat", "bass", "pad", "arp", "chorus", "fill8"}, true, true},
        {4, verse, {"pad", "arp", "sparkle", "toms"}, false, false, true},
        {8, chorus, {"four", "snare", "clap", "hat", "bass", "pad", "arp", "chorus", "sparkle", "fill8"}, true, true},
        {4, verse, {"kick", "snare", "hat", "pad", "arp"}},
    };
    s.fadeOut = 3.0;
    return s;
}

}  // namespace audio::songs
