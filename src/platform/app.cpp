// The program: command line, game data, then the headless or window run.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__GLIBC__)  // known once a C library header is in
#include <malloc.h>
#endif

#include "core/registration.h"
#include "platform/run_session.h"
#include "platform/sprite_files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

#if defined(__GLIBC__)
// Blocks from this size up are mapped on their own (see runProgram).
constexpr int kMappedBlockBytes = 256 << 10;
#endif

// The folder built in at compile time, else the one of that name beside the
// executable (an installed or copied game).
std::string findFolder(const std::string& builtIn, const char* besideName) {
    std::error_code ec;
    if (fs::is_directory(builtIn, ec)) return builtIn;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / besideName;
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return builtIn;
}

}  // namespace

int runProgram(int argc, char** argv) {
#if defined(__GLIBC__)
    // Large blocks (decoded strips, textures) are mapped and given back on
    // their own. Left to itself the allocator raises this bound to the
    // largest block freed so far (a 14 MB strip at start-up), and blocks
    // under it stay with the program once freed: some 3 MB more at any time.
    // Set before the first allocation of any size, or the bound has moved.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kalvorin: %s\n", parsed.error.c_str());
        return static_cast<int>(Exit::BadSetup);
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(helpText(), stdout);
        return static_cast<int>(Exit::Ok);
    }

    const std::string dataDir = findFolder(KALVORIN_DATA_DIR, "data");
    const std::string assetDir = findFolder(KALVORIN_ASSET_DIR, "assets");
    for (const std::string& dir : {dataDir, assetDir}) {
        if (!fs::is_directory(dir)) {
            std::fprintf(stderr, "kalvorin: missing game folder %s\n", dir.c_str());
            return static_cast<int>(Exit::BadSetup);
        }
    }
    std::shared_ptr<eng::GameDefinition> def;
    try {
        def = game::makeGameDefinition(dataDir, assetDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kalvorin: cannot load the game: %s\n", e.what());
        return static_cast<int>(Exit::BadSetup);
    }
    if (!def->errors().empty()) {
        for (const std::string& e : def->errors()) std::fprintf(stderr, "kalvorin: %s\n", e.c_str());
        std::fprintf(stderr, "kalvorin: %zu error(s) in the game's data; not starting\n", def->errors().size());
        return static_cast<int>(Exit::BadSetup);
    }
    if (const std::vector<std::string> bad = checkSpriteFiles(*def); !bad.empty()) {
        for (const std::string& e : bad) std::fprintf(stderr, "kalvorin: %s\n", e.c_str());
        std::fprintf(stderr, "kalvorin: %zu bad picture file(s); not starting\n", bad.size());
        return static_cast<int>(Exit::BadSetup);
    }
    const Exit status = options.headless ? runHeadless(options, def) : runWindow(options, def);
    return static_cast<int>(status);
}

}  // namespace platform
