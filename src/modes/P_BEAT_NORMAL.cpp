/*
 * Gives one press two meanings: on the ground it jumps, in the air it slams down. The begin step
 * picks between them, the step renews the pull, and a teleport receives this mode's code.
 */
#include "modes/P_BEAT_NORMAL.h"

#include "level/O_TELEPORT_ENTRADA.h"
#include "level/touch_tests.h"
#include "modes/mode_rules.h"
#include "modes/self_drawn.h"

namespace game {

namespace {

constexpr SpritePair kBeatSprites{"S_BEAT_NORMAL_01", "S_BEAT_GRAV_01"};

}  // namespace

void P_BEAT_NORMAL::describe(eng::TypeBuilder<P_BEAT_NORMAL>& t) {
    t.name("P_BEAT_NORMAL").sprite("S_BEAT_NORMAL_01").depth(-100);
}

void P_BEAT_NORMAL::onBeginStep() {
    bool ground = false;
    // A false result ends the begin step before any press is read.
    if (!jumperBeginStep(*this, kBeatSprites, ground)) return;
    if (!touchPressedEither(world())) return;
    if (ground) {
        // Negative speed toward the ground leads away from it, whichever way gravity points.
        setSpeedTowardGround(*this, -kBeatSpeed);
        return;
    }
    // The slam shows the first frame in this step, and runs on from it.
    showPairSprite(*this, kBeatSprites);
    frame = 0;
    animSpeed = 0;
    setSpeedTowardGround(*this, kBeatSpeed);
}

void P_BEAT_NORMAL::onStep() { refreshGravity(*this, kJumperGravity); }

void P_BEAT_NORMAL::onTeleport(O_TELEPORT_ENTRADA& entrance) { enterTeleport(*this, entrance, ModeCode::Beat); }

}  // namespace game
