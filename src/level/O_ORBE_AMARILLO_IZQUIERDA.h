// The yellow jump orb that turns the run left: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_AMARILLO_IZQUIERDA : public GameObject<O_ORBE_AMARILLO_IZQUIERDA, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_AMARILLO_IZQUIERDA>& t) {
        t.name("O_ORBE_AMARILLO_IZQUIERDA").number(117).sprite("S_ORBE_AMARILLO_IZQUIERDA").depth(13);
    }
};

}  // namespace game
