// The size portal that makes the player big; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_TAMANO_GRANDE : public GameObject<O_PORTAL_TAMANO_GRANDE, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_TAMANO_GRANDE>& t) {
        t.name("O_PORTAL_TAMANO_GRANDE").number(76).sprite("S_PORTAL_TAMANO_GRANDE").depth(12);
    }
};

}  // namespace game
