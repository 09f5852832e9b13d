// The rei, mode code 10: it draws its own sprite, jumps off its ground on a
// press, and a press in the air starts a glide that sinks slowly toward the
// ground until the release or the landing. Like the beat it runs the
// parent's create, end step and landing.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_REI_NORMAL : public GameObject<P_REI_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_REI_NORMAL>& t);

    void onBeginStep() override;
    void onStep() override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
};

// The jump off the ground, and the glide's own speed toward it, per step.
// The pull in force adds to the glide, so it sinks 2.4 px a step.
inline constexpr double kReiJumpSpeed = 22;
inline constexpr double kReiGlideSpeed = 1;

}  // namespace game
