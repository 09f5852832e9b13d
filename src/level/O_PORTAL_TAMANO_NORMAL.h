// The size portal that makes the player normal; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_TAMANO_NORMAL : public GameObject<O_PORTAL_TAMANO_NORMAL, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_TAMANO_NORMAL>& t) {
        t.name("O_PORTAL_TAMANO_NORMAL").number(74).sprite("S_PORTAL_TAMANO_NORMAL").depth(12);
    }
};

}  // namespace game
