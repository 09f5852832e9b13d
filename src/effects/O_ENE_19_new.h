// A decoration that turns 15 degrees a step, counter-clockwise.
// Its angle adds up without wrapping; only the angle modulo 360 shows.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ENE_19_new : public GameObject<O_ENE_19_new> {
public:
    static void describe(eng::TypeBuilder<O_ENE_19_new>& t) { t.name("O_ENE_19_new").sprite("S_ENE_19").depth(30); }
    void onBeginStep() override { angle += 15; }
};

}  // namespace game
