/*
 * Prints the motion of the robot and the wave step by step, to be read by eye; nothing is
 * asserted, so a changed number fails no test.
 */
#include <gtest/gtest.h>
#include "modes/P_ROBOT_NORMAL.h"
#include "modes/P_WAVE_NORMAL.h"
#include "modes/mode_fixture.h"
template <class M>
void trace(lv::Run& run, M& m, int n, bool pressAt0) {
    // The player is looked up by id before each row, since a step can remove it and m must not be
    // read after that.
    eng::InstanceId id = m.id();
    for (int i = 0; i < n; ++i) {
        auto* p = static_cast<game::O_PLAYER_CONTROL*>(run.w().get(id));
        if (!p) { printf("dead at %d\n", i); return; }
        printf("%d y %.2f xs %.2f vs %.2f hs %.2f g %.2f\n", i, p->y, p->xscale, p->vspeed(), p->hspeed(), p->gravity);
        // Pressed after row 0 is printed, so row 1 is the first that can show its effect.
        if (i == 0 && pressAt0) run.press();
        run.step();
    }
}
TEST(Dbg, Robot) {
    lv::Run run(md::restingLevel());
    run.step(8);
    run.s().velocidad = 0;
    auto& r = md::become<game::P_ROBOT_NORMAL>(run, game::ModeCode::Robot);
    r.y -= 60;
    trace(run, r, 22, false);
}
TEST(Dbg, Wave) {
    lv::Run run(md::restingLevel());
    run.step(8);
    run.s().gravedad = -1;
    auto& r = md::become<game::P_WAVE_NORMAL>(run, game::ModeCode::Wave);
    trace(run, r, 5, true);
}
TEST(Dbg, RobotRise) {
    lv::Run run(md::restingLevel());
    run.step(8);
    run.s().velocidad = 0;
    auto& r = md::become<game::P_ROBOT_NORMAL>(run, game::ModeCode::Robot);
    // Smaller y is higher: the robot starts 60 px up and gets 20 untouched steps before the press.
    r.y -= 60;
    run.step(20);
    printf("y %f onSurface? vuela %f\n", r.y, run.s().vuela[0].real());
    run.press();
    run.step();
    printf("y %f vuela %f vs %f\n", r.y, run.s().vuela[0].real(), r.vspeed());
    run.step();
    printf("y %f vuela %f vs %f\n", r.y, run.s().vuela[0].real(), r.vspeed());
}
