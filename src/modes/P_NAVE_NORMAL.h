// The ship, mode code 2: while a touch is held its pull turns away from the
// ground, so it climbs; its vertical speed is held within 12 px a step and
// its icon tilts with it. Its picture is the ship's three layers with the
// cube rider, or the 3D set's ship skin in play style 3.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_NAVE_NORMAL : public GameObject<P_NAVE_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_NAVE_NORMAL>& t);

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

private:
    // Own scale: the size, mirrored by run direction and gravity.
    void scaleMirrored();
    void turnTo(int dimension, O_ACT& portal);
    void setGravity(int gravedad, O_ACT& portal);
};

// Ship motion constants, per step.
inline constexpr double kShipGravity = 0.5;
inline constexpr double kShipSpeedCap = 12;
inline constexpr double kShipTilt = 2.8;

}  // namespace game
