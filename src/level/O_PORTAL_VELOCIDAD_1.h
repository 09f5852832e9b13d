// Speed portal 1 of the speed table's seven; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VELOCIDAD_1 : public GameObject<O_PORTAL_VELOCIDAD_1, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VELOCIDAD_1>& t) {
        t.name("O_PORTAL_VELOCIDAD_1").number(101).sprite("S_PORTAL_VELOCIDAD_1").depth(12);
    }
};

}  // namespace game
