// The beat, mode code 9: it draws its own sprite, jumps off its ground on a
// press and slams back toward it on a press in the air, as often as pressed.
// It runs the parent's create, end step and landing, so it keeps pace only
// by the run speed, never by the runner's x.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_BEAT_NORMAL : public GameObject<P_BEAT_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_BEAT_NORMAL>& t);

    void onBeginStep() override;
    void onStep() override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
};

// The jump off the ground and the slam toward it, per step.
inline constexpr double kBeatSpeed = 18;

}  // namespace game
