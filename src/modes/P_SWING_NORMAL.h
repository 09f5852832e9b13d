// The swing, mode code 8: every press flips the gravity, on a floor, on a
// ceiling or in mid-air. A light pull draws it toward the gravity side; its
// speed away from that side is cut to 15 px a step. Its picture is the
// swing's two layers and its flame.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_SWING_NORMAL : public GameObject<P_SWING_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_SWING_NORMAL>& t);

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;

    void onBlock(O_BLOQUE_SOLIDO& block) override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
};

// Swing motion constants, per step.
inline constexpr double kSwingGravity = 0.6;
inline constexpr double kSwingCap = 15;
// The landing's horizontal speed, whatever the run direction.
inline constexpr double kSwingLandingSpeed = 10;

}  // namespace game
