// The previous-page arrow.
#pragma once

#include "garage/PageArrow.h"

namespace game {

class O_ATRAS_CUBO : public GameObject<O_ATRAS_CUBO, PageArrow> {
public:
    O_ATRAS_CUBO() {
        step = -1;
        ownSprite = "S_ATRAS_CUBO";
    }
    // Its hit area stays that of its own picture when it shows the other.
    static void describe(eng::TypeBuilder<O_ATRAS_CUBO>& t) {
        t.name("O_ATRAS_CUBO").sprite("S_ATRAS_CUBO").mask("S_ATRAS_CUBO");
    }
};

}  // namespace game
