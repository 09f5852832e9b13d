// An unseen spin trigger that starts the view turning clockwise. It only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_GIRO_MENOS : public GameObject<O_GIRO_MENOS, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_GIRO_MENOS>& t) {
        t.name("O_GIRO_MENOS").number(95).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
