// The robot mode portal: the player who passes becomes the robot. Its effect is the
// player's collision handler; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_ROBOT : public GameObject<O_PORTAL_ROBOT, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_ROBOT>& t) {
        t.name("O_PORTAL_ROBOT").number(15).sprite("S_PORTAL_ROBOT").depth(12);
    }
};

}  // namespace game
