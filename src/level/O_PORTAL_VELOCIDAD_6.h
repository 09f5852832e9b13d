// Speed portal 6 of the speed table's seven; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VELOCIDAD_6 : public GameObject<O_PORTAL_VELOCIDAD_6, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VELOCIDAD_6>& t) {
        t.name("O_PORTAL_VELOCIDAD_6").number(106).sprite("S_PORTAL_VELOCIDAD_6").depth(12);
    }
};

}  // namespace game
