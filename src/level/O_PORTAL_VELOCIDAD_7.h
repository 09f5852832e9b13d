// Speed portal 7 of the speed table's seven; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VELOCIDAD_7 : public GameObject<O_PORTAL_VELOCIDAD_7, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VELOCIDAD_7>& t) {
        t.name("O_PORTAL_VELOCIDAD_7").number(107).sprite("S_PORTAL_VELOCIDAD_7").depth(12);
    }
};

}  // namespace game
