// The level tools read what a proof script does (presses and the pointer
// moves that steer the star) and measure it as a player's hands would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/levels/measure.h"
#include "tools/levels/tool_args.h"

namespace {

namespace fs = std::filesystem;

levels::ScriptTaps readText(const std::string& text) {
    const fs::path path = fs::temp_directory_path() / ("kalvorin-measure-" + std::to_string(::getpid()) + ".input");
    std::ofstream(path) << text;
    levels::ScriptTaps r = levels::readScript(path.string());
    fs::remove(path);
    return r;
}

TEST(LevelScript, ReadsPressesAndMovesAndRefusesWhatCannotBeMeasured) {
    const levels::ScriptTaps good = readText(
        "10 press 500 300\n12 release 500 300\n20 move 500 180\n"
        "30 press 400 200\n31 release 400 200\n");
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(good.taps, (std::vector<levels::Tap>{{10, 2, 500, 300}, {30, 1, 400, 200}}));
    EXPECT_EQ(good.steers, (std::vector<levels::Steer>{{20, 500, 180}}));

    struct Case {
        const char* why;
        const char* text;
    };
    const Case bad[] = {
        {"a move on the step of a press", "10 move 500 100\n10 press 500 300\n11 release 500 300\n"},
        {"a move on the step of a release", "10 press 500 300\n11 release 500 300\n11 move 500 100\n"},
        {"a move while held, on the press's step", "10 press 500 300\n10 move 500 100\n12 release 500 300\n"},
        {"a release away from its press", "10 press 500 300\n11 release 500 100\n"},
        {"a release with no press", "11 release 500 300\n"},
        {"a press never released", "10 press 500 300\n"},
        {"a key", "10 key space\n"},
    };
    for (const Case& c : bad) EXPECT_NE(readText(c.text).error, "") << c.why;
}

// The self-drawn vehicles' showcase steers the star over, under and through
// a row with three moves: the tools replay them, count them decisive and
// move them with a player's spread like the presses.
TEST(LevelMeasure, SteeringMovesArePlayedAndMeasuredLikePresses) {
    const auto def = levels::loadGame(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def);
    const levels::ScriptTaps script = levels::readScript(std::string(KALVORIN_DATA_DIR) + "/levels/LVL_PROPIOS.input");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steers.size(), 3u);

    const levels::ProofRun proof(def, "LVL_PROPIOS", script.taps, script.steers);
    ASSERT_TRUE(proof.finishes());
    EXPECT_FALSE(proof.finishesWith(script.taps, {})) << "the star flies into the row unsteered";

    // Every move, early or late by two steps: still through.
    for (std::size_t i = 0; i < script.steers.size(); ++i) {
        for (int d : {-2, 2}) {
            std::vector<levels::Steer> moved = script.steers;
            moved[i].step += d;
            EXPECT_TRUE(proof.finishesWith(script.taps, moved)) << "move " << i << " by " << d;
        }
    }
    // A spread of one step on the moves too (the presses alone keep 100%
    // at one step): hardly a run lost.
    EXPECT_GE(levels::completionRate(proof, 1, 5, 7).finished, 4);
}

}  // namespace
