// An unseen angle trigger: the view turns to 360 degrees. It only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_ANGULO_360 : public GameObject<O_ANGULO_360, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_ANGULO_360>& t) {
        t.name("O_ANGULO_360").number(94).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
