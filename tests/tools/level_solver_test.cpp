// The level solver on short levels: a ship corridor that only held presses
// get through (spikes along its floor and its ceiling, so no input falls onto
// the floor's and one long hold climbs into the ceiling's), and two pads
// facing that throw the cube to and fro for ever unless it jumps the second.
#include <gtest/gtest.h>

#include "core/registration.h"
#include "level/level_file.h"
#include "level/level_rooms.h"
#include "tools/levels/measure.h"
#include "tools/levels/solver.h"

namespace {

constexpr const char* kRoom = "N_KALVORIN_05";

std::shared_ptr<const eng::GameDefinition> gameWith(const std::string& text) {
    const auto def = game::makeGameDefinition(KALVORIN_DATA_DIR, KALVORIN_ASSET_DIR);
    game::LevelParse p = game::parseLevel(text, "fixture.lvl");
    EXPECT_TRUE(p.errors.empty()) << p.errors.front();
    def->addRoom(std::move(*p.room));
    game::registerLevelRoomCode(*def);
    return def;
}

std::shared_ptr<const eng::GameDefinition> corridorGame() {
    const std::string spikes(16, '^'), hanging(16, 'v'), open(34, '.');
    const std::string text = std::string("room ") + kRoom +
                             "\nborder 512 0\nlegend\n# O_BLOQUE_SOLIDO\n^ O_PELIGRO_01\n"
                             "v O_PELIGRO_01 yscale=-1 dy=64\n2 O_PORTAL_NAVE dy=-128\nR object294 dx=32 dy=32\n"
                             "section a\n" +
                             std::string(34, '#') + "\n" + "..........." + hanging + "\n" + open + "\n" + ".....2" +
                             std::string(28, '.') + "\n" + open + "\n" + ".....2" + std::string(28, '.') + "\n" + open +
                             "\n" + "..R..2....." + spikes + "\n" + std::string(34, '#') + "\n";
    return gameWith(text);
}

// The left pad throws the cube back onto the right pad, which throws it on
// short of the left pad again; a jump over the left pad, then two spikes, and
// the end. A wall and spikes behind keep the way out to the right.
std::shared_ptr<const eng::GameDefinition> padsGame() {
    const std::string wall(44, '#'), open = "#" + std::string(43, '.');
    std::string text = std::string("room ") + kRoom +
                       "\nborder 512 0\nlegend\n# O_BLOQUE_SOLIDO\n^ O_PELIGRO_01\nR object294 dx=32 dy=32\n"
                       "u O_TRAMPOLIN_IZQUIERDA dx=2\nv O_TRAMPOLIN_DERECHA dx=8\nsection a\n" +
                       wall + "\n";
    for (int row = 0; row < 6; ++row) text += open + "\n";
    text += "#^^^.v..R........u......^.....^" + std::string(13, '.') + "\n" + wall + "\n";
    return gameWith(text);
}

TEST(LevelSolver, FindsHeldPressesThroughAShipCorridorWithRoomAroundEach) {
    const auto def = corridorGame();
    // Neither no input nor one long hold gets through.
    for (const std::vector<levels::Tap>& taps : {std::vector<levels::Tap>{}, {{1, 2000}}}) {
        levels::LevelRun run(def, kRoom);
        EXPECT_EQ(run.runTo(taps, 2000).outcome, levels::Outcome::Died);
    }
    levels::SolverSettings settings;
    settings.reach = 3;  // enough to show the centring
    const levels::SolveResult r = levels::solve(def, kRoom, settings);
    ASSERT_TRUE(r.found);
    ASSERT_FALSE(r.taps.empty());
    levels::LevelRun replay(def, kRoom);
    const levels::RunResult end = replay.runTo(r.taps, 2000);
    EXPECT_EQ(end.outcome, levels::Outcome::Finished);
    EXPECT_EQ(end.step, r.finishStep);
    // Room around each tap: it may come a step early or late and still finish.
    for (std::size_t i = 0; i < r.taps.size(); ++i) {
        for (int d : {-1, 1}) {
            SCOPED_TRACE(std::to_string(r.taps[i].step) + (d < 0 ? " early" : " late"));
            std::vector<levels::Tap> moved = r.taps;
            moved[i].step += d;
            levels::LevelRun run(def, kRoom);
            EXPECT_EQ(run.runTo(moved, 2000).outcome, levels::Outcome::Finished);
        }
    }
}

TEST(LevelSolver, LeavesALoopBetweenTwoPadsRatherThanGoingRoundItToTheStepLimit) {
    const auto def = padsGame();
    levels::LevelRun idle(def, kRoom);
    EXPECT_EQ(idle.runTo({}, 3000).outcome, levels::Outcome::TimedOut);
    levels::SolverSettings settings;
    settings.centre = false;
    settings.seconds = 60;  // going round the loop, the search met its end only this way
    const levels::SolveResult r = levels::solve(def, kRoom, settings);
    ASSERT_TRUE(r.found);
    // The way jumps the left pad within a few rounds, not at the step limit.
    EXPECT_LT(r.finishStep, 2000);
    levels::LevelRun replay(def, kRoom);
    EXPECT_EQ(replay.runTo(r.taps, 2000).outcome, levels::Outcome::Finished);
}

// The tidying plays each changed script on from the last one's world before
// the change: the same ends, and the same answers after, as from the start.
TEST(LevelSolver, AProofRunPlayedOnFromAnotherIsTheOnePlayedFromTheStart) {
    const auto def = padsGame();
    const std::vector<levels::Tap> through = {{55, 1}, {102, 1}, {145, 1}};  // the left pad, two spikes
    const levels::ProofRun proof(def, kRoom, through);
    ASSERT_TRUE(proof.finishes());
    struct Case {
        const char* what;
        std::vector<levels::Tap> taps;
    };
    const Case cases[] = {
        {"unchanged", through},
        {"a spike's jump two steps late", {{55, 1}, {104, 1}, {145, 1}}},
        {"the last jump far too late", {{55, 1}, {102, 1}, {175, 1}}},
        {"a jump more at the end", {{55, 1}, {102, 1}, {145, 1}, {200, 3}}},
        {"the pad jumped early, held", {{50, 4}, {102, 1}, {145, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const levels::ProofRun onFrom(proof, c.taps), fromStart(def, kRoom, c.taps);
        EXPECT_EQ(onFrom.result().outcome, fromStart.result().outcome);
        EXPECT_EQ(onFrom.result().step, fromStart.result().step);
        std::vector<levels::Tap> later = c.taps;
        later.back().step += 2;
        EXPECT_EQ(onFrom.finishesWith(later), fromStart.finishesWith(later));
    }
}

}  // namespace
