// A decoration that turns 3 degrees a step, in its step handler.
// Its angle adds up without wrapping; only the angle modulo 360 shows.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ENE_07_new : public GameObject<O_ENE_07_new> {
public:
    static void describe(eng::TypeBuilder<O_ENE_07_new>& t) { t.name("O_ENE_07_new").sprite("S_ENE_07").depth(30); }
    void onStep() override { angle += 3; }
};

}  // namespace game
