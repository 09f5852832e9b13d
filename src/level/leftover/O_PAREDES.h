// The corridor wall the mode portals make: removed at once, so the player's
// landing on it never happens.
#pragma once

#include "level/leftover/RemovedAtCreation.h"

namespace game {

class O_PAREDES : public GameObject<O_PAREDES, RemovedAtCreation> {
public:
    static void describe(eng::TypeBuilder<O_PAREDES>& t) {
        t.name("O_PAREDES").number(409).sprite("S_PAREDES").solid(true).depth(10);
    }
};

}  // namespace game
