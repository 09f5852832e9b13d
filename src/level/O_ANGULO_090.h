// An unseen angle trigger: the view turns to 90 degrees. It only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_ANGULO_090 : public GameObject<O_ANGULO_090, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_ANGULO_090>& t) {
        t.name("O_ANGULO_090").number(88).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
