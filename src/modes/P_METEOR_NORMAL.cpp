#include "modes/P_METEOR_NORMAL.h"

#include "effects/O_FLAMITA_XD.h"
#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"
#include "modes/self_drawn.h"

namespace game {

void P_METEOR_NORMAL::describe(eng::TypeBuilder<P_METEOR_NORMAL>& t) {
    t.name("P_METEOR_NORMAL").sprite("S_METEOR_NORMAL_01").depth(-100);
}

void P_METEOR_NORMAL::onBeginStep() {
    if (sideTest(*this, kSelfDrawnSideTest)) return;
    eng::World& w = world();
    GameState& s = gs(w);
    carryFlame(*this);
    if (s.gravedad[0] == 1) setSprite(w.sprite("S_METEOR_NORMAL_01"));
    if (s.gravedad[0] == -1) setSprite(w.sprite("S_METEOR_GRAV_01"));
    animSpeed = 1;
    // A flame for every press, whether one burns already.
    if (touchPressedEither(w)) {
        s.modo[0] = static_cast<int>(Flight::Straight);
        w.create<O_FLAMITA_XD>(x, y);
    }
    // Tested apart from the press, and without needing one before it.
    if (touchReleasedEither(w)) {
        w.destroyAll<O_FLAMITA_XD>();
        if (s.gravedad[0] == 1) {
            s.gravedad = -1;
        } else if (s.gravedad[0] == -1) {
            s.gravedad = 1;
        }
        s.modo[0] = static_cast<int>(Flight::None);
    }
}

void P_METEOR_NORMAL::onStep() {
    const GameState& s = gs(*this);
    if (s.modo[0] == static_cast<int>(Flight::Straight)) {
        // Level flight stops only the vertical motion: the run speed stays,
        // or the meteor would fall behind the view.
        setVspeed(0);
        return;
    }
    if (s.modo[0] != static_cast<int>(Flight::None)) return;  // an orb's rising flight keeps its speed
    // The dive knows no speed code 0: the speed then stays as it was.
    const std::optional<double> dive = runSpeed(s.velocidad[0]);
    if (dive && *dive > 0) setSpeedTowardGround(*this, *dive);
}

void P_METEOR_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Meteor); }

}  // namespace game
