#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "mixer.h"
#include "ogg_writer.h"
#include "presets.h"

namespace audio {
namespace {

constexpr double kFs = 22050.0;

// A two-bar groove with every bus busy and long tails (pad release, reverb,
// echoes) crossing its end: the hard case for a seamless loop.
Song smallSong() {
    Song s;
    s.name = "fixture";
    s.bpm = 140.0;
    s.tonic = 57;
    s.scale = Scale::Minor;
    s.bass = presets::reeseBass();
    s.pad = presets::warmPad();
    s.arp = presets::pluck();
    s.lead = presets::supersawLead();
    s.lines = {
        {"kick", Role::Kick, "X...x...x...x..."},
        {"snare", Role::Snare, "....x.......x..."},
        {"hat", Role::Hat, "xoxoxoxoxoxoxoxo"},
        {"bass", Role::Bass, "1.1'.1.5.1.1'.b3.7."},
        {"pad", Role::Pad, "x---------------"},
        {"arp", Role::Arp, "1351'"},
        {"lead", Role::Lead, "5 - 3 - 1 - - 7, 1 - - - 3 - 5 -", 2},
    };
    s.sections = {{2, "1 6", {"kick", "snare", "hat", "bass", "pad", "arp", "lead"}}};
    return s;
}

double peak(const StereoBuffer& b) {
    float p = 0.0f;
    for (std::size_t n = 0; n < b.frames(); ++n) p = std::max({p, std::fabs(b.left[n]), std::fabs(b.right[n])});
    return p;
}

TEST(Render, SameSongGivesTheSameSamples) {
    const StereoBuffer a = renderSong(smallSong(), kFs);
    const StereoBuffer b = renderSong(smallSong(), kFs);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    EXPECT_GT(peak(a), 0.3);
}

TEST(Render, LengthFollowsBarsAndTempo) {
    Song s = smallSong();
    // 2 bars of 4 beats at 140 bpm.
    EXPECT_NEAR(s.seconds(), 8 * 60.0 / 140.0, 1e-12);
    EXPECT_NEAR(renderSong(s, kFs).frames() / kFs, s.seconds() + kTailSeconds, 1.0 / kFs + 1e-9);
    s.loops = true;
    EXPECT_NEAR(renderSong(s, kFs).frames() / kFs, s.seconds(), 1.0 / kFs + 1e-9);
}

// A loop must sound exactly like one pass in the middle of endless repeats:
// compare it with the middle pass of three straight passes, which hears the
// previous pass's tails and is cut before the next one's.
TEST(Render, LoopIsTheSteadyStatePass) {
    Song loop = smallSong();
    loop.loops = true;
    Song three = smallSong();
    three.sections = {three.sections[0], three.sections[0], three.sections[0]};
    const StereoBuffer l = renderSong(loop, kFs);
    const StereoBuffer t = renderSong(three, kFs);
    const std::size_t n = l.frames();
    double dot = 0.0, ll = 0.0, tt = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = l.left[i], b = t.left[n + i];
        dot += a * b;
        ll += a * a;
        tt += b * b;
    }
    // The masters differ only in their loudness gain, so the shapes match.
    EXPECT_GT(dot / std::sqrt(ll * tt), 0.995);
}

TEST(Render, BadSongDataIsAnError) {
    Song s = smallSong();
    s.sections[0].lines.push_back("cowbell");
    try {
        renderSong(s, kFs);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("cowbell"), std::string::npos);
    }
    s = smallSong();
    s.lines[0].pattern = "x...x...x...x..";  // one slot short of a bar
    try {
        renderSong(s, kFs);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'kick' is 15 slots"), std::string::npos) << e.what();
    }
    s = smallSong();
    s.lines[2].pattern = "x.?";
    EXPECT_THROW(renderSong(s, kFs), PatternError);
}

TEST(Master, HitsItsLoudnessAndNeverPassesTheCeiling) {
    // A quiet sine is raised to the target untouched by the clipper...
    StereoBuffer quiet(static_cast<std::size_t>(kFs), kFs);
    for (std::size_t n = 0; n < quiet.frames(); ++n)
        quiet.left[n] = quiet.right[n] = static_cast<float>(0.01 * std::sin(2 * kPi * 440.0 * n / kFs));
    master(quiet, 0.1);
    double sum = 0.0;
    for (float v : quiet.left) sum += static_cast<double>(v) * v;
    EXPECT_NEAR(std::sqrt(sum / quiet.frames()), 0.1 * kCeiling, 0.002);
    // ...while a mix with huge spikes stays under the ceiling.
    StereoBuffer hot = quiet;
    for (std::size_t n = 0; n < hot.frames(); n += 97) hot.left[n] = hot.right[n] = (n % 2 ? 50.0f : -50.0f);
    master(hot, 0.3);
    EXPECT_LT(peak(hot), kCeiling);
    EXPECT_GT(peak(hot), 0.8 * kCeiling);
}

TEST(Ogg, SameAudioGivesTheSameBytes) {
    const StereoBuffer audio = renderSong(smallSong(), kFs);
    // Named by process, so two test runs on one machine never share the files.
    const auto dir = std::filesystem::temp_directory_path();
    const std::string id = std::to_string(::getpid());
    const std::string a = (dir / ("kalvorin_ogg_a_" + id + ".ogg")).string();
    const std::string b = (dir / ("kalvorin_ogg_b_" + id + ".ogg")).string();
    writeOgg(audio, a, 0.1f, "fixture");
    writeOgg(audio, b, 0.1f, "fixture");
    auto bytes = [](const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(f), {});
    };
    const auto first = bytes(a);
    EXPECT_GT(first.size(), 1000u);
    EXPECT_EQ(first, bytes(b));
    std::filesystem::remove(a);
    std::filesystem::remove(b);
    EXPECT_THROW(writeOgg(audio, "/nonexistent-dir/x.ogg", 0.1f, "fixture"), std::runtime_error);
}

}  // namespace
}  // namespace audio
