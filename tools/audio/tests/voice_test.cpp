#include <gtest/gtest.h>

#include <cmath>

#include "instruments.h"
#include "presets.h"
#include "sequencer.h"

namespace audio {
namespace {

constexpr double kFs = 32000.0;

// Rising zero crossings per second of the left channel over [from, to).
double pitchOf(const StereoBuffer& b, double from, double to) {
    int rising = 0;
    const auto a = static_cast<std::size_t>(from * kFs), z = static_cast<std::size_t>(to * kFs);
    for (std::size_t n = a + 1; n < z; ++n)
        if (b.left[n - 1] < 0.0f && b.left[n] >= 0.0f) ++rising;
    return rising / (to - from);
}

double energy(const StereoBuffer& b, double from, double to) {
    double sum = 0.0;
    for (auto n = static_cast<std::size_t>(from * kFs); n < static_cast<std::size_t>(to * kFs); ++n)
        sum += static_cast<double>(b.left[n]) * b.left[n];
    return sum;
}

TEST(Voice, EveryWaveSoundsAtItsPitchAndStopsAfterItsRelease) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        SCOPED_TRACE(static_cast<int>(wave));
        Patch p;
        p.wave = wave;
        p.amp = {0.005, 0.05, 0.8, 0.1};
        p.cutoff = 1500.0;  // keeps the saw's upper partials from adding crossings
        StereoBuffer out(static_cast<std::size_t>(1.0 * kFs), kFs);
        renderNote(p, 69.0, 0.1, 0.5, 1.0, 5, out);  // A4, held 0.5 s from 0.1 s
        EXPECT_NEAR(pitchOf(out, 0.2, 0.55), 440.0, 6.0);
        EXPECT_EQ(energy(out, 0.0, 0.1), 0.0);
        EXPECT_GT(energy(out, 0.2, 0.6), 1.0);
        EXPECT_EQ(energy(out, 0.71, 1.0), 0.0);  // release over by 0.7 s
    }
    // Two-operator FM keeps the carrier's pitch.
    StereoBuffer fm(static_cast<std::size_t>(1.0 * kFs), kFs);
    Patch bell = presets::bell();
    bell.fmIndex = 0.5;
    renderNote(bell, 57.0, 0.0, 0.8, 1.0, 5, fm);
    EXPECT_NEAR(pitchOf(fm, 0.2, 0.6), 220.0, 6.0);
}

TEST(Voice, GlideSlidesInFromThePreviousNoteOnly) {
    Patch p;
    p.wave = Wave::Sine;
    p.amp = {0.001, 0.05, 1.0, 0.05};
    p.glide = 0.05;
    StereoBuffer slid(static_cast<std::size_t>(kFs), kFs), plain(static_cast<std::size_t>(kFs), kFs);
    renderNote(p, 69.0, 0.0, 0.8, 1.0, 5, slid, 57.0);  // from A3 up to A4
    renderNote(p, 69.0, 0.0, 0.8, 1.0, 5, plain);
    EXPECT_LT(pitchOf(slid, 0.0, 0.05), 400.0);
    EXPECT_NEAR(pitchOf(slid, 0.4, 0.7), 440.0, 6.0);
    EXPECT_NEAR(pitchOf(plain, 0.0, 0.05), 440.0, 25.0);
}

// Levels are built on the beat: hits must land on the sixteenth grid of the
// tempo, and swing may only move the off sixteenths.
TEST(Sequencer, HitsLandOnTheTempoGridAndSwingMovesOnlyOffSixteenths) {
    Song s;
    s.name = "grid";
    s.bpm = 120.0;  // a sixteenth is 0.125 s
    s.lines = {{"kick", Role::Kick, "xx..x..."}};
    s.sections = {{1, "1", {"kick"}}, {1, "5", {"kick"}}};
    const Buses plain = sequence(s, kFs, 1, static_cast<std::size_t>(5 * kFs));
    const std::vector<double> grid{0.0, 0.125, 0.5, 1.0, 1.125, 1.5, 2.0, 2.125, 2.5, 3.0, 3.125, 3.5};
    ASSERT_EQ(plain.kickTimes.size(), grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_DOUBLE_EQ(plain.kickTimes[i], grid[i]);

    s.swing = 0.5;
    const Buses swung = sequence(s, kFs, 2, static_cast<std::size_t>(9 * kFs));
    ASSERT_EQ(swung.kickTimes.size(), 2 * grid.size());
    for (std::size_t i = 0; i < swung.kickTimes.size(); ++i) {
        const double straight = grid[i % grid.size()] + (i >= grid.size() ? 4.0 : 0.0);
        const bool off = std::fmod(straight / 0.125, 2.0) == 1.0;
        EXPECT_DOUBLE_EQ(swung.kickTimes[i], straight + (off ? 0.0625 : 0.0)) << "hit " << i;
    }
}

}  // namespace
}  // namespace audio
