#include "modes/P_REI_NORMAL.h"

#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"
#include "modes/self_drawn.h"

namespace game {

namespace {

constexpr SpritePair kReiSprites{"S_REI_NORMAL_01", "S_REI_GRAV_01"};

}  // namespace

void P_REI_NORMAL::describe(eng::TypeBuilder<P_REI_NORMAL>& t) {
    t.name("P_REI_NORMAL").sprite("S_REI_NORMAL_01").depth(-100);
}

void P_REI_NORMAL::onBeginStep() {
    bool ground = false;
    if (!jumperBeginStep(*this, kReiSprites, ground)) return;
    eng::World& w = world();
    GameState& s = gs(w);
    if (touchPressedEither(w)) {
        if (ground) {
            setSpeedTowardGround(*this, -kReiJumpSpeed);
        } else {
            s.modo[2] = 1;
        }
    }
    // Tested apart from the press: a press and a release in one step start
    // and end the glide at once.
    if (touchReleasedEither(w)) s.modo[2] = 0;
}

void P_REI_NORMAL::onStep() {
    if (gs(*this).modo[2] == 1) {
        // The pull is left as it was: it adds to the glide's speed.
        setSpeedTowardGround(*this, kReiGlideSpeed);
    } else {
        refreshGravity(*this, kJumperGravity);
    }
}

void P_REI_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Rei); }

}  // namespace game
