// The upward push strip: it acts on contact alone. It has no guard.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TRAMPOLIN_ARRIBA : public GameObject<O_TRAMPOLIN_ARRIBA> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_ARRIBA>& t) {
        t.name("O_TRAMPOLIN_ARRIBA").number(126).sprite("S_TRAMPOLIN_ARRIBA").depth(13);
    }
};

}  // namespace game
