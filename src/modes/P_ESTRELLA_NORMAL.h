// The star, mode code 13: it draws its own sprite and has no gravity and no
// jump. Every step it takes one straight step of at most 25 px toward a
// point at a fixed place across the screen and at the pointer's height,
// and stays put when that step would meet a solid. A press on the turn
// orb 117 reverses the run. It runs the parent's create, end step and
// landing.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class O_ORBE_AMARILLO_IZQUIERDA;

class P_ESTRELLA_NORMAL : public GameObject<P_ESTRELLA_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_ESTRELLA_NORMAL>& t);

    void onBeginStep() override;
    void onStep() override;
    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;
    // Every button-1 press during the overlap reverses the run; no guard.
    void onTurnOrb(O_ORBE_AMARILLO_IZQUIERDA& orb);
};

// The longest steering step, and where the star steers across the view:
// this far into a view 1024 wide, scaled with the view's width.
inline constexpr double kStarStep = 25;
inline constexpr double kStarScreenX = 650;
inline constexpr double kStarScreenWidth = 1024;

// The steering target's x for view 0 as it stands.
double starTargetX(const eng::World& w);

}  // namespace game
