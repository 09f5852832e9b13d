// The downward push strip: it acts on contact alone. It has no guard.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TRAMPOLIN_ABAJO : public GameObject<O_TRAMPOLIN_ABAJO> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_ABAJO>& t) {
        t.name("O_TRAMPOLIN_ABAJO").number(127).sprite("S_TRAMPOLIN_ABAJO").depth(13);
    }
};

}  // namespace game
