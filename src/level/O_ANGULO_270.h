// An unseen angle trigger: the view turns to 270 degrees. It only re-arms.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_ANGULO_270 : public GameObject<O_ANGULO_270, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_ANGULO_270>& t) {
        t.name("O_ANGULO_270").number(92).sprite("S_DISPARADOR").depth(12).visible(false);
    }
};

}  // namespace game
