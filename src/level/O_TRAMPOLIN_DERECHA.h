// The pad that turns the run right: it acts on contact alone.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_TRAMPOLIN_DERECHA : public GameObject<O_TRAMPOLIN_DERECHA, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_DERECHA>& t) {
        t.name("O_TRAMPOLIN_DERECHA").number(129).sprite("S_TRAMPOLIN_DERECHA").depth(13);
    }
};

}  // namespace game
