// The meteor, mode code 12: it draws its own sprite and has no gravity. It
// dives toward its ground at the run speed, so it crosses the level at 45
// degrees; a press makes it fly level with a boost flame while held, and
// the release removes the flames, flips the gravity and ends the level
// flight, so the next dive goes the other way. It runs the parent's create,
// end step and landing.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_METEOR_NORMAL : public GameObject<P_METEOR_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_METEOR_NORMAL>& t);

    void onBeginStep() override;
    void onStep() override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
};

}  // namespace game
