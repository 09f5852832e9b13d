// The middle jump pad: it acts on contact alone.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_TRAMPOLIN_MEDIO : public GameObject<O_TRAMPOLIN_MEDIO, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_MEDIO>& t) {
        t.name("O_TRAMPOLIN_MEDIO").number(121).sprite("S_TRAMPOLIN_MEDIO").depth(13);
    }
};

}  // namespace game
