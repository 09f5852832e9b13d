// The mirror portal that unfolds the picture; the piece itself only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_PORTAL_SIN_ESPEJO : public GameObject<O_PORTAL_SIN_ESPEJO, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_PORTAL_SIN_ESPEJO>& t) {
        t.name("O_PORTAL_SIN_ESPEJO").number(84).sprite("S_PORTAL_SIN_ESPEJO").depth(12);
    }
};

}  // namespace game
