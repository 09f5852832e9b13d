// A decoration that turns 5 degrees a step, clockwise.
// Its angle adds up without wrapping; only the angle modulo 360 shows.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ROTA_ANTICONTINUA : public GameObject<O_ROTA_ANTICONTINUA> {
public:
    static void describe(eng::TypeBuilder<O_ROTA_ANTICONTINUA>& t) {
        t.name("O_ROTA_ANTICONTINUA").sprite("S_ROTA_ANTICONTINUA").depth(30);
    }
    void onBeginStep() override { angle -= 5; }
};

}  // namespace game
