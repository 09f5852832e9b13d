// The size portal that makes the player mini; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_TAMANO_MINI : public GameObject<O_PORTAL_TAMANO_MINI, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_TAMANO_MINI>& t) {
        t.name("O_PORTAL_TAMANO_MINI").number(75).sprite("S_PORTAL_TAMANO_MINI").depth(12);
    }
};

}  // namespace game
