// The note language songs are written in, and the little music theory it needs.
//
// A pattern is a row of tokens, one per sequencer slot; spaces and '|' only
// help the eye. Tokens:
//   .        rest
//   -        hold the previous note one more slot
//   X x o    a hit: loud, normal, ghost (drums, pad stabs; a pitched line plays degree 1)
//   5 b3 #4  a scale degree 1..7 with an optional flat or sharp;
//            a trailing ' raises it an octave, a trailing , lowers it (repeatable)
//   !        before a hit or a degree: accent
// Chord progressions are whitespace-separated degrees, each one chord long:
//   "1 6 4 5", with '7' for an added seventh, 's' for a suspended fourth, and
//   ":N" for a length of N slots instead of the section's chord length ("4:8").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

enum class Scale { Major, Minor, Dorian, HarmonicMinor, Mixolydian };

// Semitones above the tonic of a zero-based scale degree; any integer works
// (7 is the tonic an octave up, -1 the leading note below).
int scaleSemitones(Scale scale, int degree);

enum class StepKind { Rest, Hold, Hit, Degree };

struct Step {
    StepKind kind = StepKind::Rest;
    int degree = 0;      // zero-based, octave marks included (Degree only)
    int accidental = 0;  // semitones, -1 flat, +1 sharp
    double velocity = 0.0;
};

// A malformed pattern or progression; the message names the place.
struct PatternError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Pattern = std::vector<Step>;

// Parses the token row; throws PatternError on an unknown character, an empty
// row, or a hold that has no note before it.
Pattern parsePattern(std::string_view text);

struct Chord {
    int root = 0;  // zero-based scale degree
    bool seventh = false;
    bool suspended = false;
    int slots = 0;  // 0: the section's chord length
};

// Parses a progression; throws PatternError on a bad chord.
std::vector<Chord> parseProgression(std::string_view text);

// Degree (zero-based) of a chord-relative step: 0 root, 2 third (the fourth
// when suspended), 4 fifth, 6 seventh, other values the scale tones between.
int chordDegree(const Chord& chord, int relative);

// The chord's tones as MIDI notes folded into [low, low + 12).
std::vector<int> voiceChord(const Chord& chord, Scale scale, int tonic, int low);

}  // namespace audio
