// level_trace ROOM [SCRIPT] [--from STEP] [--to STEP] [--data DIR] [--assets DIR]
// Plays a level room under an input script (the level's own
// data/levels/ROOM.input when none is given) and prints the player after
// each step: step, x, y, vspeed, mode, gravity (1 ground below, -1 above),
// direction and whether the touch is held; then how the run ended.
#include <filesystem>
#include <iostream>

#include "tools/levels/tool_args.h"
#include "tools/levels/trace.h"

namespace {

int usage(const std::string& why) {
    std::cerr << "level_trace: " << why << "\n"
              << "usage: level_trace ROOM [SCRIPT] [--from STEP] [--to STEP] [--data DIR] [--assets DIR]\n";
    return 2;
}

const char* ending(levels::Outcome o) {
    switch (o) {
        case levels::Outcome::Finished:
            return "finished";
        case levels::Outcome::Died:
            return "died";
        case levels::Outcome::TimedOut:
            break;
    }
    return "still running";
}

}  // namespace

int main(int argc, char** argv) {
    std::string room, scriptPath, dataDir = KALVORIN_DATA_DIR, assetDir = KALVORIN_ASSET_DIR;
    std::int64_t from = 1, to = levels::kStepLimit;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((a == "--from" || a == "--to") && hasValue) {
            const auto v = levels::wholeNumber(argv[++i], 1, levels::kStepLimit);
            if (!v) return usage(a + " wants a step from 1 to " + std::to_string(levels::kStepLimit));
            (a == "--from" ? from : to) = *v;
        } else if (a == "--data" && hasValue) {
            dataDir = argv[++i];
        } else if (a == "--assets" && hasValue) {
            assetDir = argv[++i];
        } else if (a.rfind("--", 0) != 0 && room.empty()) {
            room = a;
        } else if (a.rfind("--", 0) != 0 && scriptPath.empty()) {
            scriptPath = a;
        } else {
            return usage("unexpected " + a);
        }
    }
    if (room.empty()) return usage("which room?");
    if (from > to) return usage("--from comes after --to");
    if (scriptPath.empty()) scriptPath = (std::filesystem::path(dataDir) / "levels" / (room + ".input")).string();
    const levels::ScriptTaps script = levels::readScript(scriptPath);
    if (!script.error.empty()) {
        std::cerr << "level_trace: " << script.error << "\n";
        return 1;
    }
    const auto def = levels::loadGame(dataDir, assetDir);
    if (!def) return 1;
    if (!def->room(room)) {
        std::cerr << "level_trace: no room named " << room << "\n";
        return 1;
    }
    const levels::Trace t = levels::traceRun(def, room, script.taps, script.steers, to);
    std::cout << "# step x y vspeed mode gravity direction touch\n";
    for (const levels::TraceRow& row : t.rows) {
        if (row.step >= from) std::cout << levels::formatRow(row) << "\n";
    }
    std::cout << "# " << ending(t.result.outcome) << " at step " << t.result.step << "\n";
    return 0;
}
