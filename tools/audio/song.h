// A song as data: its key, tempo, sounds, the named lines (one pattern each)
// and the sections that say which lines play over which chords.
#pragma once

#include <string>
#include <vector>

#include "instruments.h"
#include "pattern.h"

namespace audio {

// What plays a line. Pitched roles read the pattern's degrees: Lead and
// Counter against the scale, Bass and Arp against the chord of the moment;
// Pad plays the whole chord on every hit.
enum class Role { Kick, Snare, Clap, Hat, OpenHat, Crash, Tom, Bass, Pad, Arp, Lead, Counter };

struct Line {
    std::string name;
    Role role = Role::Kick;
    std::string pattern;
    int slotSteps = 1;  // sixteenth notes per token
    int octave = 0;     // added to the role's home octave
    double velocity = 1.0;
};

struct Section {
    int bars = 4;
    std::string chords = "1";
    std::vector<std::string> lines;  // names of the lines that play
    bool crash = false;              // a cymbal on the first beat
    bool impact = false;             // a boom on the first beat
    bool riser = false;              // a noise sweep over the whole section, into the next
};

// Bus levels and effect sends.
struct Mix {
    double drums = 0.45;
    double bass = 0.9;
    double pad = 0.85;
    double arp = 0.7;
    double lead = 1.1;
    double counter = 0.75;
    double reverb = 0.25;      // send of pad, lead, counter, snare, clap and toms
    double delay = 0.25;       // send of lead and arp
    double delayBeats = 0.75;  // dotted eighth
    double delayFeedback = 0.35;
    double sidechain = 0.55;  // how far the kick ducks bass, pad and arp
    double loudness = 0.17;   // RMS target of the master before the clipper
};

struct Song {
    std::string name;
    double bpm = 120.0;
    int tonic = 62;  // MIDI note of the key's tonic near middle C
    Scale scale = Scale::Major;
    double swing = 0.0;    // delay of every second sixteenth, in sixteenths
    int chordSteps = 16;   // default chord length in sixteenths
    bool loops = false;    // rendered so its end runs straight into its start
    double fadeOut = 0.0;  // seconds of fade at the very end (not for loops)
    Kit kit;
    Patch bass, pad, arp, lead, counter;
    Mix mix;
    std::vector<Line> lines;
    std::vector<Section> sections;

    int bars() const;
    // Length of the musical part in seconds (a one-shot also keeps a short tail).
    double seconds() const;
};

// A row of rests `bars` bars long, to put a fill at the end of a long line.
inline std::string restBars(int bars) { return std::string(static_cast<std::size_t>(16 * bars), '.'); }

// The sixteenth note in seconds.
inline double stepSeconds(double bpm) { return 60.0 / bpm / 4.0; }

}  // namespace audio
