// Speed portal 2 of the speed table's seven; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VELOCIDAD_2 : public GameObject<O_PORTAL_VELOCIDAD_2, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VELOCIDAD_2>& t) {
        t.name("O_PORTAL_VELOCIDAD_2").number(102).sprite("S_PORTAL_VELOCIDAD_2").depth(12);
    }
};

}  // namespace game
