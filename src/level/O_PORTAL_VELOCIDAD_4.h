// Speed portal 4 of the speed table's seven; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VELOCIDAD_4 : public GameObject<O_PORTAL_VELOCIDAD_4, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VELOCIDAD_4>& t) {
        t.name("O_PORTAL_VELOCIDAD_4").number(104).sprite("S_PORTAL_VELOCIDAD_4").depth(12);
    }
};

}  // namespace game
