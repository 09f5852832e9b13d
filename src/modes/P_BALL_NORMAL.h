// The cube, mode code 1, the mode every run starts in. It keeps its x on the
// runner's, jumps while a touch is held on the ground, spins in the air,
// squares its angle on landing, flies in the two orb flight states and
// leaves a trail. Its picture is the three cube icon layers.
#pragma once

#include "core/O_CARGA_XD.h"
#include "level/O_PLAYER_CONTROL.h"

namespace game {

class O_ORBE_CIAN;

class P_BALL_NORMAL : public GameObject<P_BALL_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_BALL_NORMAL>& t);

    void onCreate() override;
    void onDestroy() override;
    void onAlarm(int n) override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    void onBlock(O_BLOQUE_SOLIDO& block) override;
    void onGravityNormal(O_PORTAL_GRAVEDAD_NORMAL& portal) override;
    void onGravityInverse(O_PORTAL_GRAVEDAD_INVERSA& portal) override;
    void onLeftPortal(O_PORTAL_IZQUIERDA& portal) override;
    void onRightPortal(O_PORTAL_DERECHA& portal) override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
    // The cube's own gravity orb: the angle is negated, not mirrored.
    void onCyanOrb(O_ORBE_CIAN& orb);
    void onFreeze(O_CARGA_XD& freeze) { freeze.onCube(*this); }
};

// Cube motion constants, per step.
inline constexpr double kCubeGravity = 1.4;
inline constexpr double kCubeJumpSpeed = 19;
inline constexpr double kCubeSpin = 7;
inline constexpr double kCubeFlightSpin = 10;
inline constexpr double kCubeRiseSpeed = 10;
inline constexpr double kCubeOrbHop = 3;  // the gravity orb's push off the ground

// A whole turn or more either way is cleared to 0.
double clampCubeAngle(double a);
// The landing snap to the nearest quarter turn below; an angle in no range
// is lowered by 360 on a landing and kept otherwise.
double snapCubeAngle(double a, bool landing);

}  // namespace game
