#include "modes/P_ESTRELLA_NORMAL.h"

#include <cmath>

#include "level/O_ORBE_AMARILLO_IZQUIERDA.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"
#include "modes/self_drawn.h"

namespace game {

void P_ESTRELLA_NORMAL::describe(eng::TypeBuilder<P_ESTRELLA_NORMAL>& t) {
    t.name("P_ESTRELLA_NORMAL").sprite("S_ESTRELLA_NORMAL_01").depth(-100);
    t.collision(&P_ESTRELLA_NORMAL::onTurnOrb);
}

double starTargetX(const eng::World& w) {
    // A place on the screen, not in the room: a room x falls behind the
    // view once the run passes it, and the star would fly off the screen.
    const eng::View& v = w.view();
    return v.x + kStarScreenX * v.w / kStarScreenWidth;
}

void P_ESTRELLA_NORMAL::onBeginStep() {
    if (sideTest(*this, kSelfDrawnSideTest)) return;
    const GameState& s = gs(*this);
    if (s.dimension[0] == 0) setSprite(world().sprite("S_ESTRELLA_NORMAL_01"));
    if (s.dimension[0] == 1) setSprite(world().sprite("S_ESTRELLA_NORMAL_02"));
    animSpeed = 1;
}

void P_ESTRELLA_NORMAL::onStep() {
    eng::World& w = world();
    const double tx = starTargetX(w), ty = w.pointerRoomY(0);
    const double dx = tx - x, dy = ty - y;
    const double d = std::hypot(dx, dy);
    if (d == 0) return;
    double nx = tx, ny = ty;
    if (d > kStarStep) {
        nx = x + dx * kStarStep / d;
        ny = y + dy * kStarStep / d;
    }
    // All or nothing: no part step, no way round. The speeds stay as they are.
    if (!w.placeFree(*this, nx, ny)) return;
    x = nx;
    y = ny;
}

void P_ESTRELLA_NORMAL::onTurnOrb(O_ORBE_AMARILLO_IZQUIERDA&) {
    eng::World& w = world();
    if (!Touch_Pressed(w, TouchButton::Left)) return;
    GameState& s = gs(w);
    if (s.dimension[0] == 0) {
        s.dimension = 1;
    } else if (s.dimension[0] == 1) {
        s.dimension = 0;
    }
}

void P_ESTRELLA_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Star); }

}  // namespace game
