// The UFO, mode code 3: every press hops it against gravity, on the ground
// or in the air; between hops it falls under a light pull with a capped fall
// speed. It flies the two orb flights. Its picture is the UFO's three layers
// with the cube rider, which it removes itself when it goes.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_UFO_NORMAL : public GameObject<P_UFO_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_UFO_NORMAL>& t);

    void onCreate() override;
    void onDestroy() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    void onBlock(O_BLOQUE_SOLIDO& block) override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
};

// UFO motion constants, per step.
inline constexpr double kUfoHop = 12;
inline constexpr double kUfoRightHop = 11;
inline constexpr double kUfoGravity = 0.75;
inline constexpr double kUfoFallCap = 8;
inline constexpr double kUfoRise = 10;

}  // namespace game
