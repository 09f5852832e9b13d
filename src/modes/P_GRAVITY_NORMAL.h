// The ball, mode code 4: it rolls on its ground and a held touch, while it
// stands on a surface, flips the gravity with a small push; one flip per
// touch. Its picture is the ball's three layers, which roll by themselves.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_GRAVITY_NORMAL : public GameObject<P_GRAVITY_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_GRAVITY_NORMAL>& t);

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;

    void onBlock(O_BLOQUE_SOLIDO& block) override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;

    // The flip latch: 1 from a flip until the next release.
    int salto = 0;
};

// Ball motion constants, per step.
inline constexpr double kBallPush = 3;
inline constexpr double kBallGravity = 1.4;

}  // namespace game
