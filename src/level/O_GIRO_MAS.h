// An unseen spin trigger that starts the view turning counter-clockwise. It only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_GIRO_MAS : public GameObject<O_GIRO_MAS, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_GIRO_MAS>& t) {
        t.name("O_GIRO_MAS").number(96).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
