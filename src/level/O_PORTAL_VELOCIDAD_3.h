// Speed portal 3 of the speed table's seven; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VELOCIDAD_3 : public GameObject<O_PORTAL_VELOCIDAD_3, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VELOCIDAD_3>& t) {
        t.name("O_PORTAL_VELOCIDAD_3").number(103).sprite("S_PORTAL_VELOCIDAD_3").depth(12);
    }
};

}  // namespace game
