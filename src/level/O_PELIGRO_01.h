// A hazard (the spike): touching it kills the player; the spike stays.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PELIGRO_01 : public GameObject<O_PELIGRO_01> {
public:
    static void describe(eng::TypeBuilder<O_PELIGRO_01>& t) {
        t.name("O_PELIGRO_01").number(24).sprite("S_PELIGRO_01").depth(11);
    }
};

}  // namespace game
