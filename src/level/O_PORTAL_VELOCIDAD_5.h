// Speed portal 5 of the speed table's seven; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_VELOCIDAD_5 : public GameObject<O_PORTAL_VELOCIDAD_5, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_VELOCIDAD_5>& t) {
        t.name("O_PORTAL_VELOCIDAD_5").number(105).sprite("S_PORTAL_VELOCIDAD_5").depth(12);
    }
};

}  // namespace game
