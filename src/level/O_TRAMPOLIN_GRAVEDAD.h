// The gravity pad: it acts on contact alone.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_TRAMPOLIN_GRAVEDAD : public GameObject<O_TRAMPOLIN_GRAVEDAD, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_GRAVEDAD>& t) {
        t.name("O_TRAMPOLIN_GRAVEDAD").number(124).sprite("S_TRAMPOLIN_GRAVEDAD").depth(13);
    }
};

}  // namespace game
