/*
 * Parses the song notation into steps and chords and turns scale degrees into semitones and MIDI
 * notes. Both parsers scan left to right with one index and throw a PatternError at the first bad
 * character. Degrees are zero-based and may run past an octave either way; chordDegree moves them
 * onto a chord, and scaleSemitones turns them into pitch.
 */
#include "pattern.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace audio {

namespace {

// Each table lists the semitones above the tonic for degrees 0 to 6, and scaleSemitones adds the
// octaves.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};

const std::array<int, 7>& steps(Scale scale) {
    switch (scale) {
        case Scale::Major:
            return kMajor;
        case Scale::Minor:
            return kMinor;
        case Scale::Dorian:
            return kDorian;
        case Scale::HarmonicMinor:
            return kHarmonicMinor;
        case Scale::Mixolydian:
            return kMixolydian;
    }
    return kMajor;
}

// Takes a zero-based index and reports it one-based.
[[noreturn]] void fail(std::string_view text, std::size_t at, const std::string& why) {
    throw PatternError(why + " at character " + std::to_string(at + 1) + " of \"" + std::string(text) + "\"");
}

}  // namespace

int scaleSemitones(Scale scale, int degree) {
    // Rounds down where plain integer division would round towards zero, so `within` stays in 0 to
    // 6 for negative degrees. Degree -1 gives octave -1 and within 6, which in major is -12 + 11 =
    // -1; degree 9 gives octave 1 and within 2, which is 16.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int within = degree - octave * 7;
    return octave * 12 + steps(scale)[static_cast<std::size_t>(within)];
}

Pattern parsePattern(std::string_view text) {
    Pattern out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
            ++i;
            continue;
        }
        // A token is read in fixed order: accent, accidental, head character, octave marks. So
        // \"!b3'\" becomes degree 9 with accidental -1 and velocity 1.0.
        const std::size_t tokenStart = i;
        Step step;
        bool accent = false;
        if (text[i] == '!') {
            accent = true;
            ++i;
        }
        if (i < text.size() && (text[i] == 'b' || text[i] == '#')) {
            step.accidental = text[i] == 'b' ? -1 : 1;
            ++i;
        }
        // Catches a row that ends right after a prefix, before the head is read out of range.
        if (i >= text.size()) fail(text, tokenStart, "token cut short");
        const char head = text[i++];
        switch (head) {
            case '.':
                step.kind = StepKind::Rest;
                break;
            case '-':
                step.kind = StepKind::Hold;
                break;
            case 'X':
                step = {StepKind::Hit, 0, 0, 1.0};
                break;
            case 'x':
                step = {StepKind::Hit, 0, 0, 0.8};
                break;
            case 'o':
                step = {StepKind::Hit, 0, 0, 0.5};
                break;
            default:
                if (head < '1' || head > '7') fail(text, i - 1, std::string("unknown token '") + head + "'");
                step.kind = StepKind::Degree;
                step.degree = head - '1';
                step.velocity = 0.85;
        }
        if ((step.kind == StepKind::Rest || step.kind == StepKind::Hold) && (accent || step.accidental != 0))
            fail(text, tokenStart, "a rest or hold cannot be accented or altered");
        // Marks add up, so two of them move the degree by 14. A degree counts scale steps, hence 7
        // to the octave and not 12.
        while (i < text.size() && (text[i] == '\'' || text[i] == ',')) {
            if (step.kind != StepKind::Degree) fail(text, i, "octave mark on a token that is not a degree");
            step.degree += text[i] == '\'' ? 7 : -7;
            ++i;
        }
        // Capped at full level: an accented ghost hit rises from 0.5 to 0.7, an accented degree
        // from 0.85 to 1.0.
        if (accent) step.velocity = std::min(1.0, step.velocity + 0.2);
        if (step.kind == StepKind::Hold) {
            // An empty row makes noteBefore false, which also keeps out.back() from being called
            // on it. \"x - -\" passes, while \"- x\" and \"x . -\" are refused. No pattern can
            // therefore start with a hold.
            const bool noteBefore = std::any_of(out.begin(), out.end(), [](const Step& s) {
                return s.kind == StepKind::Hit || s.kind == StepKind::Degree;
            });
            if (!noteBefore || out.back().kind == StepKind::Rest) fail(text, tokenStart, "hold with no note before it");
        }
        out.push_back(step);
    }
    if (out.empty()) throw PatternError("empty pattern");
    return out;
}

std::vector<Chord> parseProgression(std::string_view text) {
    std::vector<Chord> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '|') {
            ++i;
            continue;
        }
        // The first character is always the root, so \"77\" is a chord on the seventh degree with
        // an added seventh, and \"57s:8\" is the fifth with both flags, lasting 8 slots.
        if (text[i] < '1' || text[i] > '7') fail(text, i, "a chord starts with a degree 1 to 7");
        Chord chord;
        chord.root = text[i++] - '1';
        while (i < text.size() && (text[i] == '7' || text[i] == 's')) {
            (text[i] == '7' ? chord.seventh : chord.suspended) = true;
            ++i;
        }
        if (i < text.size() && text[i] == ':') {
            const std::size_t numberAt = ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                chord.slots = chord.slots * 10 + (text[i++] - '0');
            // Zero is refused because a stored 0 means that the section's chord length applies.
            if (i == numberAt || chord.slots == 0) fail(text, numberAt, "chord length must be a positive number");
        }
        // Chords must be separated: \"14\" fails at the 4 and is not read as two chords.
        if (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '|')
            fail(text, i, std::string("unexpected '") + text[i] + "' in chord");
        out.push_back(chord);
    }
    if (out.empty()) throw PatternError("empty progression");
    return out;
}

int chordDegree(const Chord& chord, int relative) {
    // Wraps negative steps too, so -5 counts as a third. A suspended chord raises the third by one
    // scale step in every octave, not just the first.
    const int within = ((relative % 7) + 7) % 7;
    if (chord.suspended && within == 2) return chord.root + relative + 1;
    return chord.root + relative;
}

std::vector<int> voiceChord(const Chord& chord, Scale scale, int tonic, int low) {
    std::vector<int> relatives{0, 2, 4};
    if (chord.seventh) relatives.push_back(6);
    std::vector<int> notes;
    for (int r : relatives) {
        // With tonic 60 in major, the chord on the fifth degree and low 55, the tones 67, 71 and
        // 74 fold to 55, 59 and 62.
        int note = tonic + scaleSemitones(scale, chordDegree(chord, r));
        while (note < low) note += 12;
        while (note >= low + 12) note -= 12;
        notes.push_back(note);
    }
    // Folding can put the root above the other tones, so the notes are ordered by pitch again.
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace audio
