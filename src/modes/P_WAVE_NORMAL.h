// The wave, mode code 5: no gravity; it flies diagonal lines at the run
// speed, turned away from the ground by a press and toward it by a release.
// Each press, release and direction portal starts a trail segment
// `O_WAVE_LINE`. Its picture is the wave's three layers, never mirrored.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_WAVE_NORMAL : public GameObject<P_WAVE_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_WAVE_NORMAL>& t);

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    void onBlock(O_BLOQUE_SOLIDO& block) override;
    void onGravityNormal(O_PORTAL_GRAVEDAD_NORMAL& portal) override;
    void onGravityInverse(O_PORTAL_GRAVEDAD_INVERSA& portal) override;
    void onLeftPortal(O_PORTAL_IZQUIERDA& portal) override;
    void onRightPortal(O_PORTAL_DERECHA& portal) override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;

    // The drawn heading, degrees: 35, -35, -215 or 215.
    double heading = 0;

private:
    // The heading rule: moving with gravity or against it.
    void aim(bool againstGravity);
    void turnTo(int dimension, O_ACT& portal);
    void turnGravity(int gravedad);
    void startSegment();
};

// The heading's angle from the horizontal; the motion itself runs at 45.
inline constexpr double kWaveHeading = 35;

}  // namespace game
