// The robot, mode code 6: a touch held while it stands on a surface starts a
// rise at a fixed speed against gravity, which lasts until the release; then
// it falls. Its two layers show a run cycle, or a still rising picture while
// `vuela` is 1.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_ROBOT_NORMAL : public GameObject<P_ROBOT_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_ROBOT_NORMAL>& t);

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;

    void onBlock(O_BLOQUE_SOLIDO& block) override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
};

// Robot motion constants, per step.
inline constexpr double kRobotRise = 10;
inline constexpr double kRobotGravity = 1.4;

}  // namespace game
