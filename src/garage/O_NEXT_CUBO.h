// The next-page arrow.
#pragma once

#include "garage/PageArrow.h"

namespace game {

class O_NEXT_CUBO : public GameObject<O_NEXT_CUBO, PageArrow> {
public:
    O_NEXT_CUBO() {
        step = 1;
        ownSprite = "S_NEXT_CUBO";
    }
    // Its hit area stays that of its own picture when it shows the other.
    static void describe(eng::TypeBuilder<O_NEXT_CUBO>& t) {
        t.name("O_NEXT_CUBO").sprite("S_NEXT_CUBO").mask("S_NEXT_CUBO");
    }
};

}  // namespace game
