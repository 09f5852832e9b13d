// A themed floor piece: solid like any block; a colour trigger gives it frame
// c - 1 of `B_01` while it is active. It has no view-edge handler, so one
// beyond the activation window keeps its old picture.
#pragma once

#include "level/O_BLOQUE_SOLIDO.h"

namespace game {

class O_PISO_01 : public GameObject<O_PISO_01, O_BLOQUE_SOLIDO> {
public:
    static void describe(eng::TypeBuilder<O_PISO_01>& t) {
        t.name("O_PISO_01").sprite("S_BLOQUE_SOLIDO").solid(true).depth(10);
    }

    static constexpr const char* kThemeSprite = "B_01";
};

}  // namespace game
