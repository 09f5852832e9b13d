// Every input that ever crashed a parser, kept under regressions/<parser>/,
// replayed through every parser on every run (under the sanitizers of the
// test build), so a crash once fixed stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "parsers.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> regressions() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(KALVORIN_FUZZ_DIR) / "regressions"))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzRegressions, EveryKeptCrashRunsThroughEveryParser) {
    const std::vector<fs::path> files = regressions();
    ASSERT_FALSE(files.empty());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::string data(std::istreambuf_iterator<char>(in), {});
        for (const fuzz::Parser& p : fuzz::kParsers) {
            SCOPED_TRACE(std::string(p.name) + " <- " + f.string());
            p.run(data);
        }
    }
}

}  // namespace
