// The spider, mode code 7: a touch held while it stands on its ground shoots
// it across: the gravity flips, it leaves its ground by 5 px and crosses at
// 45 px a step, transparent, until it lands; one shot per touch. It lands by
// the controller's own landing. Its two layers mirror by direction and
// gravity.
#pragma once

#include "level/O_PLAYER_CONTROL.h"

namespace game {

class P_SPIDER_NORMAL : public GameObject<P_SPIDER_NORMAL, O_PLAYER_CONTROL> {
public:
    static void describe(eng::TypeBuilder<P_SPIDER_NORMAL>& t);

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;

    void onTeleport(O_TELEPORT_ENTRADA& entrance) override;

    // The shot latch: 1 from a shot until the next release.
    int salto = 0;
};

// Spider motion constants, per step.
inline constexpr double kSpiderLift = 5;
inline constexpr double kSpiderShot = 45;
inline constexpr double kSpiderGravity = 1.4;

}  // namespace game
