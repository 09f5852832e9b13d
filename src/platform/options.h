// The program's command line: what a run is asked to do.
//
// The options are a public contract (scripts and CI drive the game through
// them), so the help text below is the reference and must stay in step with
// the README.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One --screenshot STEP:FILE.png request.
struct ScreenshotRequest {
    std::int64_t step = 0;
    std::string file;
};

struct Options {
    bool headless = false;
    std::optional<std::int64_t> steps;  // stop after this many steps
    std::uint64_t seed = 0;
    std::string saveDir;     // empty: the per-user data folder
    std::string inputFile;   // input script
    std::string reportFile;  // JSON report written at the end
    std::vector<ScreenshotRequest> screenshots;
    std::string room;  // start room; empty: the first
    bool mute = false;
    bool fullscreen = false;
    bool dev = false;
    bool help = false;
};

// Either options or a message saying what is wrong with the command line.
struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult parseCommandLine(const std::vector<std::string>& args);

// The --help text.
const char* helpText();

// The default save folder: $XDG_DATA_HOME/kalvorin, else ~/.local/share/kalvorin.
std::string defaultSaveDir();

}  // namespace platform
