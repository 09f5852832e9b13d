// The fuchsia dive-and-flip orb that turns the run left: it acts while the player overlaps it holding a touch.
#pragma once

#include "effects/O_ORBE_01.h"

namespace game {

class O_ORBE_ROSA_IZQUIERDA : public GameObject<O_ORBE_ROSA_IZQUIERDA, O_ORBE_01> {
public:
    static void describe(eng::TypeBuilder<O_ORBE_ROSA_IZQUIERDA>& t) {
        t.name("O_ORBE_ROSA_IZQUIERDA").number(119).sprite("S_ORBE_ROSA_IZQUIERDA").depth(13);
    }
};

}  // namespace game
