// Checks the files the build rendered, as the game will load them.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "catalogue.h"
#include "songs/songs.h"

namespace audio {
namespace {

const std::filesystem::path kDir = KALVORIN_SOUND_DIR;

// A manifest that is absent or malformed makes parse throw, which fails the calling test.
nlohmann::json readManifest() {
    std::ifstream f(kDir / "manifest.json");
    return nlohmann::json::parse(f);
}

// Peak and rms are taken over all channels together. The zero defaults fail the channel and
// loudness checks when a file cannot be opened.
struct Decoded {
    int channels = 0;
    double seconds = 0.0;
    double peak = 0.0;
    double rms = 0.0;
};

// Reads the whole file as float samples and gathers its figures on the way. It reports a bad file
// with ADD_FAILURE because the fatal ASSERT macros only work in functions that return void.
Decoded decode(const std::filesystem::path& path) {
    OggVorbis_File vf;
    Decoded d;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        ADD_FAILURE() << "cannot decode " << path;
        return d;
    }
    d.channels = ov_info(&vf, -1)->channels;
    const long rate = ov_info(&vf, -1)->rate;
    long long frames = 0;
    double sum = 0.0;
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float returns the frames read per channel, 0 at the end and a negative number on an
    // error. Both stop the loop, so a file damaged midway comes out short and fails the length
    // check.
    for (long got; (got = ov_read_float(&vf, &pcm, 4096, &section)) > 0;) {
        for (int c = 0; c < d.channels; ++c)
            for (long i = 0; i < got; ++i) {
                d.peak = std::max(d.peak, static_cast<double>(std::fabs(pcm[c][i])));
                sum += static_cast<double>(pcm[c][i]) * pcm[c][i];
            }
        frames += got;
    }
    d.seconds = static_cast<double>(frames) / rate;
    // The floor of 1 avoids 0 / 0 when nothing was decoded.
    d.rms = std::sqrt(sum / std::max(1.0, static_cast<double>(frames * d.channels)));
    ov_clear(&vf);
    return d;
}

// Entries are compared by position, so the manifest must keep this order, and a new sound needs
// its row here. The numbers are not contiguous: 3 is not used.
TEST(Catalogue, ManifestListsEveryGameSoundByNumber) {
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "Menu_SC"},     {1, "VAULT"},      {2, "SOUND_MUERTE"}, {4, "PRACTICE"},   {5, "Cancion_01"},
        {6, "Cancion_02"},  {7, "Cancion_03"}, {8, "Cancion_04"},   {9, "Cancion_05"}, {10, "Cancion_06"},
        {11, "Cancion_07"}, {12, "sound14"},   {13, "Cancion_09"},
    };
    const nlohmann::json m = readManifest();
    EXPECT_EQ(m.at("version"), 1);
    const auto& sounds = m.at("sounds");
    // Fatal, because the loop below indexes sounds by the expected count.
    ASSERT_EQ(sounds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sounds[i].at("number"), expected[i].first);
        EXPECT_EQ(sounds[i].at("name"), expected[i].second);
        EXPECT_EQ(sounds[i].at("music"), expected[i].second != "SOUND_MUERTE");
        EXPECT_TRUE(sounds[i].at("bpm").is_number());
    }
}

// Every file decodes to stereo of the length the manifest gives, is audible
// and never clips; each kind of sound keeps to its length.
TEST(Catalogue, FilesDecodeCleanAtTheirStatedLength) {
    // Kept in a variable because the loop refers into it; a temporary could be destroyed before
    // the first pass.
    const nlohmann::json manifest = readManifest();
    for (const auto& s : manifest.at("sounds")) {
        const std::string name = s.at("name");
        SCOPED_TRACE(name);
        const Decoded d = decode(kDir / s.at("file").get<std::string>());
        EXPECT_EQ(d.channels, 2);
        EXPECT_NEAR(d.seconds, s.at("seconds").get<double>(), 0.002);
        EXPECT_LT(d.peak, 1.0);
        EXPECT_GT(d.rms, 0.05);
        const int number = s.at("number");
        // Numbers from 5 up are the level tracks, such as sound14 at 79.4 s plus its tail. Below
        // that, the death sound must stay short and the loops must last at least 20 s.
        if (number >= 5) {
            EXPECT_GE(d.seconds, 60.0);
            EXPECT_LE(d.seconds, 100.0);
        } else if (name == "SOUND_MUERTE") {
            EXPECT_LT(d.seconds, 0.7);
        } else {
            EXPECT_GE(d.seconds, 20.0);
        }
    }
}

// Uses the song data directly, not the rendered files. A set drops duplicates, so a set as large
// as the track list proves that no two tracks share a value.
TEST(Catalogue, TracksEachHaveTheirOwnKeyAndTempo) {
    const std::vector<Song> tracks = {songs::Cancion_01(), songs::Cancion_02(), songs::Cancion_03(),
                                      songs::Cancion_04(), songs::Cancion_05(), songs::Cancion_06(),
                                      songs::Cancion_07(), songs::sound14(),    songs::Cancion_09()};
    std::set<double> tempos;
    std::set<std::pair<int, Scale>> keys;
    for (const Song& t : tracks) {
        EXPECT_FALSE(t.loops) << t.name;
        tempos.insert(t.bpm);
        // The remainder folds octaves together, so 59 and 71 are both B. The same tonic in another
        // scale counts as a different key.
        keys.insert({t.tonic % 12, t.scale});
    }
    EXPECT_EQ(tempos.size(), tracks.size());
    EXPECT_EQ(keys.size(), tracks.size());
    // The first level is built on this beat: 30 game steps at 60 per second.
    EXPECT_EQ(tracks[0].bpm, 120.0);
    for (const Song& looped : {songs::Menu_SC(), songs::VAULT(), songs::PRACTICE()})
        EXPECT_TRUE(looped.loops) << looped.name;
}

}  // namespace
}  // namespace audio
