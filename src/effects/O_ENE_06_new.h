// A decoration that turns 3 degrees a step, counter-clockwise.
// Its angle adds up without wrapping; only the angle modulo 360 shows.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ENE_06_new : public GameObject<O_ENE_06_new> {
public:
    static void describe(eng::TypeBuilder<O_ENE_06_new>& t) { t.name("O_ENE_06_new").sprite("S_ENE_06").depth(30); }
    void onBeginStep() override { angle += 3; }
};

}  // namespace game
