// Renders every sound of the game into OUT_DIR as OGG Vorbis and writes the
// manifest last, so a manifest on disk always describes finished files.
//   sound_gen OUT_DIR [JOBS]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "ogg_writer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [JOBS]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int jobs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    std::filesystem::create_directories(out);

    const auto& sounds = audio::catalogue();
    std::vector<audio::Rendered> rendered(sounds.size());
    std::vector<std::string> errors(sounds.size());
    std::atomic<std::size_t> next{0};
    // Each sound is independent, so the order the workers take them in cannot
    // change any file.
    auto worker = [&] {
        for (std::size_t i = next++; i < sounds.size(); i = next++) {
            try {
                const audio::StereoBuffer audio = sounds[i].render(audio::kSampleRate);
                audio::writeOgg(audio, (out / sounds[i].file).string(), audio::kQuality, sounds[i].name);
                rendered[i] = {&sounds[i], static_cast<double>(audio.frames()) / audio.fs};
            } catch (const std::exception& e) {
                errors[i] = sounds[i].name + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; ++j) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    bool failed = false;
    for (const std::string& e : errors) {
        if (!e.empty()) {
            std::fprintf(stderr, "sound_gen: %s\n", e.c_str());
            failed = true;
        }
    }
    if (failed) return 1;
    std::ofstream manifest(out / "manifest.json");
    manifest << audio::manifest(rendered).dump(2) << '\n';
    if (!manifest) {
        std::fprintf(stderr, "sound_gen: cannot write %s\n", (out / "manifest.json").c_str());
        return 1;
    }
    return 0;
}
