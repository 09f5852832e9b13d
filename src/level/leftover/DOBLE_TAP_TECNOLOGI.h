// A double-tap detector that was never wired up: nothing sets its timers,
// so it has no effect. Kept so rooms may place it.
#pragma once

#include "core/game_object.h"

namespace game {

class DOBLE_TAP_TECNOLOGI : public GameObject<DOBLE_TAP_TECNOLOGI> {
public:
    static void describe(eng::TypeBuilder<DOBLE_TAP_TECNOLOGI>& t) {
        t.name("DOBLE_TAP_TECNOLOGI").sprite("S_DOBLE_TAP_TECNOLOGI");
    }
};

}  // namespace game
