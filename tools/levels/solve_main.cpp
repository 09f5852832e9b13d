// level_solver ROOM [--out FILE] [--block STEPS] [--margin STEPS] [--seconds S] [--reach STEPS] [--no-centre]
// Searches the presses and releases that complete a level room and writes
// them as an input script (to FILE, or to the standard output).
#include <fstream>
#include <iostream>

#include "tools/levels/solver.h"
#include "tools/levels/tool_args.h"

namespace {

// Returns the exit code for bad arguments, so main can return the call itself; failures after the
// arguments are read give 1.
int usage(const std::string& why) {
    std::cerr << "level_solver: " << why << "\n"
              << "usage: level_solver ROOM [--out FILE] [--block STEPS] [--margin STEPS] [--seconds S] [--reach STEPS] "
                 "[--no-centre]"
                 " [--data DIR] [--assets DIR] [--quiet]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string room, out, dataDir = KALVORIN_DATA_DIR, assetDir = KALVORIN_ASSET_DIR;
    levels::SolverSettings settings;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last matches none of its branches and ends as
        // unexpected.
        const bool hasValue = i + 1 < argc;
        if (a == "--quiet") {
            quiet = true;
        } else if (a == "--out" && hasValue) {
            out = argv[++i];
        } else if (a == "--data" && hasValue) {
            dataDir = argv[++i];
        } else if (a == "--assets" && hasValue) {
            assetDir = argv[++i];
        } else if (a == "--no-centre") {
            settings.centre = false;
        } else if ((a == "--block" || a == "--margin" || a == "--seconds" || a == "--reach") && hasValue) {
            // Only the margin may be 0, which makes the search play the script alone, without
            // shifted copies. The seconds go up to a day and the other options up to 60, so the
            // casts to int below lose nothing.
            const std::int64_t low = a == "--margin" ? 0 : 1, high = a == "--seconds" ? 86400 : 60;
            const auto v = levels::wholeNumber(argv[++i], low, high);
            if (!v)
                return usage(a + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high));
            if (a == "--margin")
                settings.margin = static_cast<int>(*v);
            else if (a == "--block")
                settings.block = static_cast<int>(*v);
            else if (a == "--reach")
                settings.reach = static_cast<int>(*v);
            else
                settings.seconds = static_cast<double>(*v);
        } else if (a.rfind("--", 0) != 0 && room.empty()) {
            // Only the first bare word is the room; a second one is refused.
            room = a;
        } else {
            return usage("unexpected " + a);
        }
    }
    if (room.empty()) return usage("which room?");
    const auto def = levels::loadGame(dataDir, assetDir);
    if (!def) return 1;
    if (!def->room(room)) {
        std::cerr << "level_solver: no room named " << room << "\n";
        return 1;
    }
    // Progress goes to the error stream, as the standard output may carry the script. With --quiet
    // the callback stays empty, and the solver tests it before calling.
    if (!quiet) settings.progress = [](const std::string& line) { std::cerr << line << "\n"; };
    const levels::SolveResult r = levels::solve(def, room, settings);
    // Also reached when a way was found but the solver's last play of the finished script did not
    // complete the level.
    if (!r.found) {
        std::cerr << "level_solver: no way through " << room << " found (" << r.steps << " steps run)\n";
        return 1;
    }
    // The heading holds a line break, and writeScript puts a comment mark before each of its
    // lines.
    const std::string script = levels::writeScript(
        r.taps, "A run that completes " + room + ", found by the level solver:\n" + std::to_string(r.taps.size()) +
                    " presses, the finish at step " + std::to_string(r.finishStep) + ".");
    if (out.empty()) {
        std::cout << script;
    } else {
        // Opened only once there is a script, so a failed search leaves an existing file as it
        // was.
        std::ofstream file(out);
        file << script;
        // Catches a failed open as well, because writing to a stream that did not open leaves it
        // in a failed state.
        if (!file) {
            std::cerr << "level_solver: cannot write " << out << "\n";
            return 1;
        }
    }
    // The step count adds up the searches at every margin tried, over all the plays kept together,
    // but not the tidying or the last check. This line is printed even with --quiet.
    std::cerr << room << ": " << r.taps.size() << " presses, finish at step " << r.finishStep << ", " << r.steps
              << " steps run in the search\n";
    return 0;
}
