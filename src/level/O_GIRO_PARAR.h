// An unseen spin trigger that stops the view's turn. It only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_GIRO_PARAR : public GameObject<O_GIRO_PARAR, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_GIRO_PARAR>& t) {
        t.name("O_GIRO_PARAR").number(97).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
