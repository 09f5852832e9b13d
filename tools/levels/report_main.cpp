// level_report [ROOM ...] [--runs N] [--seed S] [--reach STEPS] [--sigma 1,2,3] [--no-windows] [--curve FILE.png]
// For each level room (every level with an input script when none is
// named): the window of each decisive press of its proof script, and the
// completion rate with every press moved by a normal offset of 1, 2 and 3
// steps. For a level with a tempo, the presses that stray more than two steps
// from their beat. With --curve, the rates at 2 steps drawn along each set.
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "level/level_file.h"
#include "tools/levels/curve.h"
#include "tools/levels/measure.h"
#include "tools/levels/tool_args.h"

namespace {

// A press within this many steps of its beat is on it, for a person's hands.
constexpr double kOnBeat = 2;
// The spread of a person's presses, the curve's.
constexpr double kCurveSigma = 2;

int usage(const std::string& why) {
    std::cerr << "level_report: " << why << "\n"
              << "usage: level_report [ROOM ...] [--runs N] [--seed S] [--reach STEPS] [--sigma 1,2,3] [--no-windows]"
                 " [--curve FILE.png] [--data DIR]"
                 " [--assets DIR]\n";
    return 2;
}

// Each decisive press's window, and the tightest.
void printWindows(const levels::ProofRun& proof, int reach) {
    int tightest = reach;
    std::cout << "decisive presses and moves (m) (step: early/late window in steps):\n";
    int column = 0;
    for (const levels::Window& w : levels::windows(proof, reach)) {
        if (!w.decisive) continue;
        tightest = std::min({tightest, w.early, w.late});
        std::cout << (w.move ? " m" : "  ") << std::setw(5) << w.tap.step << ": -" << std::setw(2) << std::left
                  << w.early << " +" << std::setw(2) << w.late << std::right << ((++column % 6 == 0) ? "\n" : "");
    }
    if (column % 6 != 0) std::cout << "\n";
    std::cout << "tightest window: +-" << tightest << " steps\n";
}

// The presses more than kOnBeat steps from their beat, for a level with a tempo.
void printOffBeat(const eng::RoomData& room, const levels::ProofRun& proof) {
    const auto beat = game::levelBeat(room);
    if (!beat) return;
    std::cout << "off the beat by more than 2 steps:";
    int off = 0;
    for (const levels::Tap& t : proof.taps()) {
        const double d = beat->fromBeat(static_cast<double>(t.step));
        if (std::abs(d) <= kOnBeat) continue;
        std::cout << (off++ % 8 == 0 ? "\n  " : "  ") << t.step << " (" << (d > 0 ? "+" : "") << d << ")";
    }
    std::cout << (off == 0 ? " none\n" : "\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> rooms;
    std::string dataDir = KALVORIN_DATA_DIR, assetDir = KALVORIN_ASSET_DIR, curve;
    std::int64_t runs = 300, seed = 1, reach = 15;
    std::vector<double> sigmas = {1, 2, 3};
    bool showWindows = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((a == "--runs" || a == "--seed" || a == "--reach") && hasValue) {
            const auto v = levels::wholeNumber(argv[++i], a == "--seed" ? 0 : 1, 1000000);
            if (!v) return usage(a + " wants a whole number from " + (a == "--seed" ? "0" : "1") + " to 1000000");
            (a == "--runs" ? runs : a == "--seed" ? seed : reach) = *v;
        } else if (a == "--data" && hasValue) {
            dataDir = argv[++i];
        } else if (a == "--no-windows") {
            showWindows = false;
        } else if (a == "--sigma" && hasValue) {
            sigmas.clear();
            std::stringstream list(argv[++i]);
            for (std::string item; std::getline(list, item, ',');) {
                const auto v = levels::wholeNumber(item, 1, 10);
                if (!v) return usage("a spread is a whole number of steps from 1 to 10: " + item);
                sigmas.push_back(static_cast<double>(*v));
            }
            if (sigmas.empty()) return usage("--sigma needs at least one spread");
        } else if (a == "--curve" && hasValue) {
            curve = argv[++i];
        } else if (a == "--assets" && hasValue) {
            assetDir = argv[++i];
        } else if (a.rfind("--", 0) != 0) {
            rooms.push_back(a);
        } else {
            return usage("unexpected " + a);
        }
    }
    const std::string levelDir = (std::filesystem::path(dataDir) / "levels").string();
    if (rooms.empty()) rooms = levels::levelsWithScripts(levelDir);
    const auto def = levels::loadGame(dataDir, assetDir);
    if (!def) return 1;
    int failures = 0;
    std::vector<levels::CurvePoint> points;
    for (const std::string& room : rooms) {
        const std::string path = (std::filesystem::path(levelDir) / (room + ".input")).string();
        const levels::ScriptTaps script = levels::readScript(path);
        if (!def->room(room) || !script.error.empty()) {
            std::cerr << room << ": " << (script.error.empty() ? "no such room" : script.error) << "\n";
            ++failures;
            continue;
        }
        const levels::ProofRun proof(def, room, script.taps, script.steers);
        std::cout << "== " << room << ": " << proof.taps().size() << " presses, ";
        if (!proof.steers().empty()) std::cout << proof.steers().size() << " moves, ";
        if (!proof.finishes()) {
            std::cout << "the proof script does not finish (it "
                      << (proof.result().outcome == levels::Outcome::Died ? "dies" : "runs out") << " at step "
                      << proof.result().step << ")\n";
            ++failures;
            continue;
        }
        std::cout << "finish at step " << proof.result().step << std::endl;
        if (showWindows) printWindows(proof, static_cast<int>(reach));
        printOffBeat(*def->room(room), proof);
        for (double sigma : sigmas) {
            const levels::Rate r =
                levels::completionRate(proof, sigma, static_cast<int>(runs), static_cast<std::uint64_t>(seed));
            if (sigma == kCurveSigma) points.push_back({room, static_cast<double>(r.finished) / r.runs});
            std::cout << "sigma " << sigma << ": " << r.finished << "/" << r.runs << " completed (" << std::fixed
                      << std::setprecision(1) << 100.0 * r.finished / r.runs << "%)\n"
                      << std::defaultfloat << std::setprecision(6) << std::flush;
        }
    }
    if (!curve.empty()) {
        std::string error;
        const std::string title = "Levels completed with every press spread by " + std::to_string(int(kCurveSigma)) +
                                  " steps (" + std::to_string(runs) + " runs each)";
        if (!levels::drawCurve(points, title, *def, curve, error)) {
            std::cerr << "level_report: " << error << "\n";
            return 1;
        }
        std::cout << "curve: " << curve << "\n";
    }
    return failures == 0 ? 0 : 1;
}
