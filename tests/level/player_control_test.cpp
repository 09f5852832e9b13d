// The player controller's rules that every mode inherits, on a bare mode
// that overrides nothing: the end step's run speed by the speed table and the
// run direction, its block test ahead, and the drawn scale by the size.
#include <gtest/gtest.h>

#include "level/O_BLOQUE_SOLIDO.h"
#include "level/O_MUERTE_01.h"
#include "level/O_PLAYER_CONTROL.h"
#include "level/level_fixture.h"
#include "level/object294.h"

namespace {

// A mode with every handler its parent's.
class BareMode : public game::GameObject<BareMode, game::O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<BareMode>& t) { t.name("FX_BARE_MODE").sprite("S_MASCARA_JUGADOR"); }
};

TEST(PlayerControl, EndStepRunsAtTheTableSpeedInTheRunDirection) {
    struct Case {
        double code;
        int direction;
        double speed;
    };
    // 9 is outside the table: the speed of the step before (10) stays.
    const Case cases[] = {{0, 0, 0},    {0, 1, 0},   {0.25, 0, 5}, {0.5, 0, 7.5}, {1, 0, 10}, {1, 1, -10},
                          {2, 0, 12.5}, {3, 1, -15}, {4, 0, 17.5}, {5, 1, -20},   {9, 0, 10}, {9, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " direction " << c.direction);
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60));
        eng::World& w = run.w();
        BareMode& m = w.create<BareMode>(700, 200);
        game::object294* runner = w.find<game::object294>();
        run.step();
        run.s().velocidad = c.code;
        run.s().dimension = c.direction;
        run.step();
        EXPECT_DOUBLE_EQ(m.hspeed(), c.speed);
        EXPECT_DOUBLE_EQ(runner->hspeed(), c.speed);
    }
}

TEST(PlayerControl, ABlockTenPixelsAheadKillsAndOneBehindDoesNot) {
    struct Case {
        int direction;
        double blockDx;  // block's left edge from the mode's mask edge on that side
        bool dies;
    };
    // The bare mode's mask is 56 px wide at scale 0.5 about its x.
    const Case cases[] = {{0, 9, true}, {0, 11, false}, {1, -9, true}, {1, -11, false}, {1, 9, false}, {0, -9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " block at " << c.blockDx);
        lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60));
        eng::World& w = run.w();
        run.s().velocidad = 0;
        BareMode& m = w.create<BareMode>(700, 200);
        run.step();  // scale 0.5 from the first end step
        run.s().dimension = c.direction;
        const double x = c.blockDx >= 0 ? m.x + 28 + c.blockDx : m.x - 28 + c.blockDx - 64;
        w.create<game::O_BLOQUE_SOLIDO>(x, 172);
        run.step();
        EXPECT_EQ(w.exists<game::O_MUERTE_01>(), c.dies);
        EXPECT_EQ(w.exists<BareMode>(), !c.dies);
    }
}

TEST(PlayerControl, NewModeIsDrawnAt045UntilItsFirstEndStepThenAtItsSize) {
    lv::Run run(lv::flatLevel("LVL_VANTOR_01", 60));
    eng::World& w = run.w();
    BareMode& m = w.create<BareMode>(700, 200);
    EXPECT_DOUBLE_EQ(m.xscale, 0.45);
    EXPECT_DOUBLE_EQ(m.tamano, 0.5);
    run.step();
    EXPECT_DOUBLE_EQ(m.xscale, 0.5);
    EXPECT_EQ(m.angle, 0);
    m.tamano = 0.25;
    run.step();
    EXPECT_DOUBLE_EQ(m.yscale, 0.25);
    m.tamano = 0.3;  // no such size: the scale stays
    run.step();
    EXPECT_DOUBLE_EQ(m.yscale, 0.25);
}

}  // namespace
