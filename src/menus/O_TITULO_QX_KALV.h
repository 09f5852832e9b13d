// The title: keeps the room's first background drifting left, 5 px a step.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TITULO_QX_KALV : public GameObject<O_TITULO_QX_KALV> {
public:
    static void describe(eng::TypeBuilder<O_TITULO_QX_KALV>& b) {
        b.name("O_TITULO_QX_KALV").sprite("S_TITULO_QX_KALV");
    }
    void onStep() override {
        const auto now = world().backgroundSpeed(0);
        world().setBackgroundSpeed(0, -5, now ? now->vspeed : 0);
    }
};

}  // namespace game
