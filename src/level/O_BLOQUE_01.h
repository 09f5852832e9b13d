// A themed block: solid like any block, whose picture follows the level
// colour (frame c - 1 of `B_01` for row c) whenever it crosses an edge of the
// view; a colour trigger does not reach it directly.
#pragma once

#include "level/O_BLOQUE_SOLIDO.h"

namespace game {

class O_BLOQUE_01 : public GameObject<O_BLOQUE_01, O_BLOQUE_SOLIDO> {
public:
    static void describe(eng::TypeBuilder<O_BLOQUE_01>& t) {
        t.name("O_BLOQUE_01").sprite("S_BLOQUE_SOLIDO").solid(true).depth(10);
    }
    void onViewBoundary() override;

    static constexpr const char* kThemeSprite = "B_01";
};

}  // namespace game
