// The second hazard (low teeth along a floor): as deadly as the spike.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PELIGRO_02 : public GameObject<O_PELIGRO_02> {
public:
    static void describe(eng::TypeBuilder<O_PELIGRO_02>& t) {
        t.name("O_PELIGRO_02").number(25).sprite("S_PELIGRO_02").depth(11);
    }
};

}  // namespace game
