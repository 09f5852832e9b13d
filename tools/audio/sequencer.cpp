/*
 * Plays a song's sections in order and renders every note, hit and effect into the buses the mixer
 * works on. sequence first parses and checks all lines, then walks the sections on a running count
 * of sixteenths, and Player turns each pattern slot into a time, a velocity, a seed and a render
 * call. Drum hits go straight to the kit, while pitched steps are first resolved against the chord
 * under them. Seeds come only from names and positions, so a render can be repeated exactly.
 */
#include "sequencer.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace audio {

namespace {

// Home octave of each pitched role relative to the song's tonic.
int homeOffset(Role role) {
    // With a tonic of 60, bass lines centre on 36, arpeggios and leads on 72, and pad chords fold
    // into 55 to 66.
    switch (role) {
        case Role::Bass:
            return -24;
        case Role::Pad:
            return -5;  // lowest pad tone; chords fold into the octave above
        case Role::Arp:
            return 12;
        case Role::Lead:
            return 12;
        case Role::Counter:
            return 0;
        default:
            return 0;
    }
}

// A drum role has to be listed here and in drumOf: missing here it would be played as a pitched
// line, missing there it would sound as a kick.
bool isDrum(Role role) {
    switch (role) {
        case Role::Kick:
        case Role::Snare:
        case Role::Clap:
        case Role::Hat:
        case Role::OpenHat:
        case Role::Crash:
        case Role::Tom:
            return true;
        default:
            return false;
    }
}

Drum drumOf(Role role) {
    switch (role) {
        case Role::Snare:
            return Drum::Snare;
        case Role::Clap:
            return Drum::Clap;
        case Role::Hat:
            return Drum::Hat;
        case Role::OpenHat:
            return Drum::OpenHat;
        case Role::Crash:
            return Drum::Crash;
        case Role::Tom:
            return Drum::Tom;
        default:
            return Drum::Kick;
    }
}

// FNV-1a, relying on unsigned wraparound. std::hash may differ between standard libraries, which
// would change the seeds and so the audio.
std::uint32_t hashName(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// The chord sounding at each sixteenth of a section, the progression repeating.
std::vector<Chord> chordPerStep(const Section& section, int chordSteps) {
    const std::vector<Chord> chords = parseProgression(section.chords);
    const int total = section.bars * 16;
    std::vector<Chord> out;
    out.reserve(total);
    std::size_t c = 0;
    // The progression starts afresh in each section, and its last chord is cut at the section's
    // end. chordSteps must be above zero for chords without their own length, because the loop
    // ends only when the section is full.
    while (static_cast<int>(out.size()) < total) {
        const Chord& chord = chords[c++ % chords.size()];
        const int len = chord.slots > 0 ? chord.slots : chordSteps;
        for (int i = 0; i < len && static_cast<int>(out.size()) < total; ++i) out.push_back(chord);
    }
    return out;
}

// Holds references, so the song and the buses must outlive it. One Player serves the whole render.
struct Player {
    const Song& song;
    Buses& buses;
    double step;
    std::uint32_t seed;
    double previousNote = -1.0;  // last note of the current legato run, for glides

    // Start time of a sixteenth, with swing on the off ones.
    double timeOf(long long sixteenth) const {
        // With a step of 0.125 s and swing 0.2, sixteenth 3 starts at 0.4 s instead of 0.375 s;
        // even ones stay on the grid.
        const double swing = (sixteenth % 2 == 1) ? song.swing * step : 0.0;
        return static_cast<double>(sixteenth) * step + swing;
    }

    // Only pitched lines ask for their bus here; playLine picks the bus for drums itself.
    StereoBuffer& busOf(Role role) {
        switch (role) {
            case Role::Bass:
                return buses.bass;
            case Role::Pad:
                return buses.pad;
            case Role::Arp:
                return buses.arp;
            case Role::Lead:
                return buses.lead;
            case Role::Counter:
                return buses.counter;
            default:
                return buses.drums;
        }
    }

    const Patch& patchOf(Role role) const {
        switch (role) {
            case Role::Bass:
                return song.bass;
            case Role::Pad:
                return song.pad;
            case Role::Arp:
                return song.arp;
            case Role::Counter:
                return song.counter;
            default:
                return song.lead;
        }
    }

    void playLine(const Line& line, const Pattern& pattern, const std::vector<Chord>& chords, long long sectionStart,
                  int sectionSteps) {
        // slotSteps is known to be positive here, since sequence refuses any other value.
        const int slots = sectionSteps / line.slotSteps;
        // Each line starts a new run in each section, so no glide crosses from one line or section
        // to another.
        previousNote = -1.0;
        for (int slot = 0; slot < slots; ++slot) {
            const Step& s = pattern[static_cast<std::size_t>(slot) % pattern.size()];
            if (s.kind == StepKind::Rest) previousNote = -1.0;  // a rest ends the legato run
            // Holds need no work of their own, as the note before them has already counted them
            // below.
            if (s.kind != StepKind::Hit && s.kind != StepKind::Degree) continue;
            // \"5 - - .\" gives the 5 a length of 3 slots. Counting stops at the section's end, so
            // a note never reaches into the next section's chords.
            int held = 1;
            while (slot + held < slots &&
                   pattern[static_cast<std::size_t>(slot + held) % pattern.size()].kind == StepKind::Hold)
                ++held;
            const int at = slot * line.slotSteps;
            const long long absolute = sectionStart + at;
            const double start = timeOf(absolute);
            // Taken between two swung times, so a note ends where the next slot really starts.
            // With the step of 0.125 s and swing 0.2, an even sixteenth lasts 0.15 s and an odd
            // one 0.1 s.
            const double length = timeOf(absolute + static_cast<long long>(held) * line.slotSteps) - start;
            // Mixing in the line's name gives two lines that start together different seeds, and
            // the position does the same for repeats of one pattern.
            const std::uint32_t noteSeed =
                seed ^ static_cast<std::uint32_t>(absolute * 2654435761u) ^ hashName(line.name);
            // A degree at 0.85 on a line at 0.8 gives 0.68. For hats the factor below runs from
            // 0.85 to 1, so it only ever softens.
            double velocity = s.velocity * line.velocity;
            // Hats that repeat at one level sound like a machine; a seeded
            // wobble of a few decibels keeps them alive and the render repeatable.
            if (line.role == Role::Hat || line.role == Role::OpenHat)
                velocity *= 0.85 + 0.15 * static_cast<double>((noteSeed >> 8) & 255u) / 255.0;
            if (isDrum(line.role)) {
                // Degrees tune the drum along a major scale whatever the song's scale is: a 5
                // raises it by 7 semitones, a plain hit by none.
                const double toms = s.kind == StepKind::Degree ? scaleSemitones(Scale::Major, s.degree) : 0.0;
                // These go to the bus that the mixer also sends to the reverb.
                const bool roomy = line.role == Role::Snare || line.role == Role::Clap || line.role == Role::Tom;
                renderDrum(song.kit, drumOf(line.role), start, velocity, toms, noteSeed,
                           roomy ? buses.snares : buses.drums);
                // The swung start is recorded, so the ducking falls exactly on the audible kick.
                if (line.role == Role::Kick) buses.kickTimes.push_back(start);
                continue;
            }
            // The chord is looked up at the note's first sixteenth, so a held note keeps it even
            // if the harmony changes underneath.
            playPitched(line, s, chords[static_cast<std::size_t>(at)], start, length, velocity, noteSeed);
        }
    }

    void playPitched(const Line& line, const Step& s, const Chord& chord, double start, double length, double velocity,
                     std::uint32_t noteSeed) {
        const int base = song.tonic + homeOffset(line.role) + line.octave * 12;
        const Patch& patch = patchOf(line.role);
        StereoBuffer& bus = busOf(line.role);
        // Legato lines keep most of their slot; the release fills the rest.
        const double held = length * 0.92;
        if (line.role == Role::Pad) {
            // A pad step triggers the whole chord whatever degree it names. Each tone gets its own
            // seed so that the voices do not share phases, and previousNote stays untouched
            // because pads do not glide.
            std::uint32_t n = 0;
            for (int note : voiceChord(chord, song.scale, song.tonic + line.octave * 12, base))
                renderNote(patch, note, start, held, velocity, noteSeed + n++, bus);
            return;
        }
        const bool chordRelative = line.role == Role::Bass || line.role == Role::Arp;
        // Chords on the fifth degree and up sit an octave down, so bass and
        // arpeggio lines stay near the tonic instead of climbing with the root.
        const int fold = chordRelative && chord.root >= 4 ? -7 : 0;
        // Over a chord on the fifth degree, an arpeggio's 3 becomes 4 + 2 - 7 = -1, which in major
        // with tonic 60 is note 71. Lead and counter degrees count from the song's tonic and
        // ignore the chord.
        const int degree = chordRelative ? chordDegree(chord, s.degree) + fold : s.degree;
        const int note = base + scaleSemitones(song.scale, degree) + s.accidental;
        renderNote(patch, note, start, held, velocity, noteSeed, bus, previousNote);
        // Updated after rendering, so each note slides from the one before it; -1 marks a note
        // with nothing to slide from.
        previousNote = note;
    }
};

}  // namespace

Buses sequence(const Song& song, double fs, int repeats, std::size_t frames) {
    Buses buses{StereoBuffer(frames, fs), StereoBuffer(frames, fs), StereoBuffer(frames, fs),
                StereoBuffer(frames, fs), StereoBuffer(frames, fs), StereoBuffer(frames, fs),
                StereoBuffer(frames, fs), StereoBuffer(frames, fs), {}};
    // Points into song.lines. If two lines share a name, the later one replaces the earlier.
    std::map<std::string, std::pair<const Line*, Pattern>> lines;
    for (const Line& line : song.lines) {
        if (line.slotSteps <= 0) throw std::invalid_argument("line '" + line.name + "' has no slot length");
        Pattern pattern = parsePattern(line.pattern);
        // A row that is not whole bars drifts against the beat as it repeats.
        const std::size_t span = pattern.size() * static_cast<std::size_t>(line.slotSteps);
        // 12 slots of 2 sixteenths span 24 and are refused, while spans of 8 or 32 pass. The span
        // cannot be zero, since an empty pattern has already thrown.
        if (span % 16 != 0 && 16 % span != 0)
            throw std::invalid_argument("line '" + line.name + "' is " + std::to_string(pattern.size()) +
                                        " slots, which does not fill whole bars");
        lines[line.name] = {&line, std::move(pattern)};
    }
    Player player{song, buses, stepSeconds(song.bpm), hashName(song.name)};
    // Counts sixteenths over all passes without resetting, so the second pass follows straight on
    // from the first. It grows by whole bars, so sections start on an even sixteenth, without
    // swing.
    long long at = 0;
    for (int pass = 0; pass < repeats; ++pass) {
        for (const Section& section : song.sections) {
            const std::vector<Chord> chords = chordPerStep(section, song.chordSteps);
            const int steps = section.bars * 16;
            const double start = player.timeOf(at);
            if (section.crash) renderDrum(song.kit, Drum::Crash, start, 0.9, 0, player.seed + 17, buses.drums);
            if (section.impact) renderImpact(start, 0.9, player.seed + 29, buses.fx);
            // The riser spans its whole section and peaks where the next one begins: 4 bars at
            // 0.125 s a step make 8 s.
            if (section.riser) renderRiser(start, steps * player.step, 0.8, player.seed + 41, buses.fx);
            for (const std::string& name : section.lines) {
                const auto found = lines.find(name);
                if (found == lines.end())
                    throw std::invalid_argument("song '" + song.name + "': section plays unknown line '" + name + "'");
                player.playLine(*found->second.first, found->second.second, chords, at, steps);
            }
            at += steps;
        }
    }
    return buses;
}

}  // namespace audio
