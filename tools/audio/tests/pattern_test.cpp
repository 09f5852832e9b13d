/*
 * Checks the text notation that songs are written in and the pitch arithmetic behind it. Pattern
 * rows become one step per time slot, and progressions become chords with an optional seventh,
 * suspension and length. Both notations count degrees from 1 in the text and from 0 once parsed,
 * and the theory functions take the zero-based form. The tests are mostly tables of cases, with a
 * trace or message that names the failing row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern.h"

namespace audio {
namespace {

// Expected steps list kind, degree, accidental and velocity. Fields left out keep the defaults of
// Step, so {} is a rest.
struct StepCase {
    const char* text;
    std::vector<Step> expected;
};

// Spaces and bars take no slot, so "1 - | 5'" is three steps. Each octave mark moves the degree by
// 7: 5' is 4 + 7 = 11 and 7,, is 6 - 14 = -8. A mark belongs to the digit just before it, as in
// "135'". An accent lifts the velocity to 1.0, from 0.8 for x or 0.85 for a degree.
TEST(Pattern, ParsesTokensWithAndWithoutSpaces) {
    const std::vector<StepCase> cases = {
        {"x..X", {{StepKind::Hit, 0, 0, 0.8}, {}, {}, {StepKind::Hit, 0, 0, 1.0}}},
        {"o-.", {{StepKind::Hit, 0, 0, 0.5}, {StepKind::Hold}, {}}},
        {"1 - | 5'", {{StepKind::Degree, 0, 0, 0.85}, {StepKind::Hold}, {StepKind::Degree, 11, 0, 0.85}}},
        {"b3 #4 7,,",
         {{StepKind::Degree, 2, -1, 0.85}, {StepKind::Degree, 3, 1, 0.85}, {StepKind::Degree, -8, 0, 0.85}}},
        {"135'", {{StepKind::Degree, 0, 0, 0.85}, {StepKind::Degree, 2, 0, 0.85}, {StepKind::Degree, 11, 0, 0.85}}},
        {"!x !2", {{StepKind::Hit, 0, 0, 1.0}, {StepKind::Degree, 1, 0, 1.0}}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Pattern p = parsePattern(c.text);
        ASSERT_EQ(p.size(), c.expected.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].kind, c.expected[i].kind) << "slot " << i;
            EXPECT_EQ(p[i].degree, c.expected[i].degree) << "slot " << i;
            EXPECT_EQ(p[i].accidental, c.expected[i].accidental) << "slot " << i;
            EXPECT_DOUBLE_EQ(p[i].velocity, c.expected[i].velocity) << "slot " << i;
        }
    }
}

// Each message only has to contain the given fragment, so the rest of its wording is free to
// change. Characters are counted from 1.
TEST(Pattern, RejectsMalformedRowsNamingThePlace) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"x.q.", "character 3"},                                       // unknown token
        {"8", "character 1"},                                          // degrees stop at 7
        {"- x", "hold with no note"}, {"x . -", "hold with no note"},  // a hold after a rest holds nothing
        {"x'", "octave mark"},        {"!.", "cannot be accented"},   {"b", "cut short"}, {" | ", "empty"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        try {
            parsePattern(text);
            ADD_FAILURE() << "accepted";
        } catch (const PatternError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
}

// In "47" the second digit asks for a seventh on the fourth degree; s suspends the chord and :8
// gives its length in slots. A chord written without a length has 0 slots, while an explicit "1:0"
// is rejected.
TEST(Progression, ParsesChordsAndRejectsBadOnes) {
    const std::vector<Chord> chords = parseProgression("1 6 | 47 5s:8 2:12");
    ASSERT_EQ(chords.size(), 5u);
    EXPECT_EQ(chords[1].root, 5);
    EXPECT_TRUE(chords[2].seventh);
    EXPECT_EQ(chords[2].root, 3);
    EXPECT_TRUE(chords[3].suspended);
    EXPECT_EQ(chords[3].slots, 8);
    EXPECT_EQ(chords[4].slots, 12);
    EXPECT_EQ(chords[0].slots, 0);

    for (const char* bad : {"", "8", "1:", "1:0", "1x", "a"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseProgression(bad), PatternError);
    }
}

// Negative degrees must round down to the octave below, not towards zero: -8 in minor is degree 6
// two octaves down, 10 - 24 = -14.
TEST(Theory, ScaleDegreesWrapAcrossOctaves) {
    const std::vector<std::tuple<Scale, int, int>> cases = {
        {Scale::Major, 0, 0},    {Scale::Major, 2, 4},       {Scale::Major, 7, 12},   {Scale::Major, -1, -1},
        {Scale::Major, -7, -12}, {Scale::Minor, 2, 3},       {Scale::Minor, 9, 15},   {Scale::HarmonicMinor, 6, 11},
        {Scale::Dorian, 5, 9},   {Scale::Mixolydian, 6, 10}, {Scale::Minor, -8, -14},
    };
    for (const auto& [scale, degree, semitones] : cases)
        EXPECT_EQ(scaleSemitones(scale, degree), semitones) << "degree " << degree;
}

// The last argument is the lowest note allowed, and every expected note lies within the 12
// semitones from it. B minor on 71 therefore comes out as 59, 62, 66.
TEST(Theory, ChordsAreDiatonicAndFoldIntoTheirOctave) {
    // D major: the sixth degree is B minor, the fifth with a seventh A7.
    EXPECT_EQ(voiceChord({5}, Scale::Major, 62, 57), (std::vector<int>{59, 62, 66}));
    // The root lands on 57 itself, so the lower bound is inclusive.
    EXPECT_EQ(voiceChord({4, true}, Scale::Major, 62, 57), (std::vector<int>{57, 61, 64, 67}));
    // Suspended: the third becomes the fourth (D G A).
    EXPECT_EQ(voiceChord({0, false, true}, Scale::Major, 62, 60), (std::vector<int>{62, 67, 69}));
    // Chord-relative degrees follow the chord root; octaves carry through.
    EXPECT_EQ(chordDegree({3}, 0), 3);
    EXPECT_EQ(chordDegree({3}, 7), 10);
    // Degree 2 is the chord's third, which a suspended chord replaces with its fourth: 3 + 3 = 6,
    // not 5.
    EXPECT_EQ(chordDegree({3, false, true}, 2), 6);
}

}  // namespace
}  // namespace audio
