// The level of the turning orbs and pads, in the real game: its committed
// script turns the run back and on again at every turning piece, and each
// turn is asked of the player. The presses held at the turning orbs are the
// script's only held ones: without any one of them the run dies soon after
// (a run that goes straight on meets the wall past the left orb; one thrown
// back and never thrown on again meets a spike or spikes on the ceiling), so
// no run can finish the level leaving a turn out.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/game_run.h"
#include "core/registration.h"
#include "level/O_GG.h"
#include "level/O_MUERTE_01.h"
#include "platform/input_script.h"
#include "platform/script_player.h"

namespace {

constexpr const char* kRoom = "LVL_VANTOR_17";
// Three times each: the yellow orbs, the pink orbs and the pads, each pair
// a turn back and a turn on.
constexpr int kTurns = 18;

using game::testing::realGame;

std::vector<platform::ScriptEvent> script() { return game::testing::levelScript(kRoom); }

// The index of each press held longer than a step, with its release after it.
std::vector<std::size_t> heldPresses() {
    const std::vector<platform::ScriptEvent> events = script();
    std::vector<std::size_t> held;
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        if (events[i].kind == platform::ScriptEventKind::Press &&
            events[i + 1].kind == platform::ScriptEventKind::Release && events[i + 1].step - events[i].step > 1)
            held.push_back(i);
    }
    return held;
}

struct Outcome {
    bool finished = false, died = false;
    std::int64_t step = 0;
    int turns = 0;
};

Outcome play(std::vector<platform::ScriptEvent> events) {
    eng::World w(realGame(), 1);
    game::prepareDirectStart(w);
    w.start(kRoom);
    platform::ScriptPlayer player(std::move(events));
    Outcome r;
    for (int i = 0; i < 150 * 60 && !r.finished && !r.died; ++i) {
        EXPECT_EQ(player.deliver(w), "");
        const eng::Value wasGoing = game::gs(w).dimension[0];
        w.step();
        if (!(game::gs(w).dimension[0] == wasGoing)) ++r.turns;
        r.step = w.stepCount();
        r.finished = w.exists<game::O_GG>() || w.roomName() != kRoom;
        r.died = w.exists<game::O_MUERTE_01>();
    }
    return r;
}

TEST(TurningPieces, TheScriptTurnsAtEveryTurningOrbAndPad) {
    ASSERT_TRUE(realGame()->errors().empty()) << realGame()->errors().front();
    EXPECT_EQ(heldPresses().size(), 9u) << "two presses for each yellow turn, one held through each pink";
    const Outcome r = play(script());
    EXPECT_TRUE(r.finished) << "the script ends at step " << r.step;
    EXPECT_EQ(r.turns, kTurns);
}

class WithoutAHeldPress : public testing::TestWithParam<std::size_t> {};

TEST_P(WithoutAHeldPress, TheRunDies) {
    std::vector<platform::ScriptEvent> events = script();
    const std::size_t at = heldPresses().at(GetParam());
    const std::int64_t pressed = events[at].step;
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(at),
                 events.begin() + static_cast<std::ptrdiff_t>(at) + 2);
    const Outcome r = play(events);
    EXPECT_TRUE(r.died) << "without the press at step " << pressed << (r.finished ? " it finished" : " it ran on")
                        << " at step " << r.step;
    EXPECT_LT(r.step, pressed + 300) << "the death comes within seconds of the turn left out";
}

INSTANTIATE_TEST_SUITE_P(LVL_VANTOR_17, WithoutAHeldPress, testing::Range<std::size_t>(0, 9),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "HeldPress" + std::to_string(info.param + 1);
                         });

}  // namespace
