// The odd rules each mode keeps as written: the robot's rising picture and
// where its cycle goes on, the UFO's straight flight, the swing's landing
// speed running left, and a spider made before any landing starting mid-shot.
#include <gtest/gtest.h>

#include "icons/O_ROBOT_PRIMARIO.h"
#include "level/O_BLOQUE_SOLIDO.h"
#include "modes/P_ROBOT_NORMAL.h"
#include "modes/P_SPIDER_NORMAL.h"
#include "modes/P_SWING_NORMAL.h"
#include "modes/P_UFO_NORMAL.h"
#include "modes/mode_fixture.h"

namespace {

using game::ModeCode;

// The eight steps come before velocidad is zeroed, so the cube has settled on the floor first.
// Each test then makes its mode at that resting place, and a mode that should be in the air has
// its y set by hand.
lv::Run resting() {
    lv::Run run(md::restingLevel());
    run.step(8);
    run.s().velocidad = 0;
    return run;
}

// While it rises the robot shows the one picture S_ROBOT_SALTO_PRIMO, with the frame standing for
// the icon: icon 7 counted from zero is frame 6, hence the range from 6 up to but not including 7.
// After the release the icon's own cycle runs at 0.5 a step from that frame and does not start
// again at 0.
TEST(ModeDetails, TheRobotRisesOnItsIconsStillFrameAndRunsOnFromThere) {
    lv::Run run = resting();
    run.s().robotico = 7;
    md::become<game::P_ROBOT_NORMAL>(run, ModeCode::Robot);
    run.step(10);
    auto* layer = run.w().find<game::O_ROBOT_PRIMARIO>();
    EXPECT_EQ(layer->sprite, run.w().sprite("S_ROBOT_PRIMO_07"));
    run.press();
    run.step(2);
    EXPECT_EQ(layer->sprite, run.w().sprite("S_ROBOT_SALTO_PRIMO"));
    run.step(5);
    EXPECT_LT(layer->frame, 7);
    EXPECT_GE(layer->frame, 6);
    run.release();
    run.step(2);
    EXPECT_EQ(layer->sprite, run.w().sprite("S_ROBOT_PRIMO_07"));
    EXPECT_EQ(layer->animSpeed, 0.5);
    EXPECT_GE(layer->frame, 6);
}

// The first step lets the straight flight take hold before the press, so y must still be exactly
// 300 after it. Three steps after the release the UFO is below 300, as y grows downward.
TEST(ModeDetails, InStraightFlightTheUfoStopsAndAPressDoesNotMoveIt) {
    lv::Run run = resting();
    auto& ufo = md::become<game::P_UFO_NORMAL>(run, ModeCode::Ufo);
    ufo.y = 300;
    run.s().modo[0] = static_cast<int>(game::Flight::Straight);
    run.step();
    run.press();
    run.step();
    EXPECT_DOUBLE_EQ(ufo.y, 300);
    EXPECT_EQ(ufo.vspeed(), 0);
    EXPECT_EQ(ufo.gravity, 0);
    run.release();
    run.step(3);
    EXPECT_GT(ufo.y, 300);
}

TEST(ModeDetails, TheSwingLandsAtTenPxAStepRightwardEvenRunningLeft) {
    lv::Run run = resting();
    run.s().dimension = 1;
    auto& swing = md::become<game::P_SWING_NORMAL>(run, ModeCode::Swing);
    run.s().modo[0] = static_cast<int>(game::Flight::Rising);
    swing.alpha = 0;
    swing.setVspeed(6);
    // onBlock is called directly, with no step around it, so the values read below are the
    // landing's alone. The block is 64 px wide, so x - 32 centres it under the swing. The alpha of
    // 0 and the speed of 6 set above make the landing's resets visible.
    swing.onBlock(run.w().create<game::O_BLOQUE_SOLIDO>(swing.x - 32, 512));
    EXPECT_DOUBLE_EQ(swing.hspeed(), 10);
    EXPECT_EQ(swing.vspeed(), 0);
    EXPECT_EQ(swing.alpha, 1);
    EXPECT_EQ(run.s().modo[0], 0);
    EXPECT_EQ(run.s().modo[1], 1);
}

TEST(ModeDetails, ASpiderMadeBeforeAnyLandingStartsMidShot) {
    lv::Run run = resting();
    // A landing sets modo[1] to 1, and the spider takes 0 for a shot under way. Put back to 0
    // here, it makes the new spider transparent and sends it down at 45 px a step with no press.
    run.s().modo[1] = 0;
    auto& spider = md::become<game::P_SPIDER_NORMAL>(run, ModeCode::Spider);
    spider.y = 300;
    run.step();
    EXPECT_EQ(spider.alpha, 0);
    EXPECT_DOUBLE_EQ(spider.vspeed(), 45);
}

}  // namespace
