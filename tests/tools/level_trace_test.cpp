// The level trace follows the player through a script step by step: the
// pieces' showcase turns it left and upside down and back, and the trace
// ends where the run does, at a finish or a death.
#include <gtest/gtest.h>

#include "tools/levels/tool_args.h"
#include "tools/levels/trace.h"

namespace {

TEST(LevelTrace, FollowsTheShowcaseThroughItsTurnsToTheFinish) {
    const auto def = levels::loadGame(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    ASSERT_TRUE(def);
    const levels::ScriptTaps script = levels::readScript(std::string(KALVORIN_DATA_DIR) + "/levels/LVL_PIEZAS.input");
    ASSERT_EQ(script.error, "");
    const levels::Trace t = levels::traceRun(def, "LVL_PIEZAS", script.taps);
    ASSERT_EQ(t.result.outcome, levels::Outcome::Finished);
    ASSERT_EQ(t.rows.size(), static_cast<std::size_t>(t.result.step));

    int leftSteps = 0, upsideDownSteps = 0, heldSteps = 0;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const levels::TraceRow& row = t.rows[i];
        ASSERT_EQ(row.step, static_cast<std::int64_t>(i + 1));
        leftSteps += row.left;
        upsideDownSteps += row.gravity == -1;
        heldSteps += row.held;
    }
    EXPECT_GT(leftSteps, 0);
    EXPECT_GT(upsideDownSteps, 0);
    EXPECT_GT(heldSteps, 0);
    EXPECT_FALSE(t.rows.back().left) << "turned right again";

    // With no input the first level's cube dies, and the trace says so.
    const levels::Trace untouched = levels::traceRun(def, "N_KALVORIN_01", {});
    EXPECT_EQ(untouched.result.outcome, levels::Outcome::Died);
    EXPECT_FALSE(untouched.rows.back().alive);
    EXPECT_EQ(levels::formatRow(untouched.rows.back()), std::to_string(untouched.result.step) + " - - - - - - -");
}

TEST(LevelTrace, RowsPrintAsTheToolShowsThem) {
    levels::TraceRow row{12, true, true, 244, 483.4, -17.6, "P_BALL_NORMAL", -1, true};
    EXPECT_EQ(levels::formatRow(row), "12 244.00 483.40 -17.60 P_BALL_NORMAL -1 left held");
    row.alive = false;
    EXPECT_EQ(levels::formatRow(row), "12 - - - - - - held");
}

}  // namespace
