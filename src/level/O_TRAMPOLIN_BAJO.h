// The low jump pad: it acts on contact alone.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_TRAMPOLIN_BAJO : public GameObject<O_TRAMPOLIN_BAJO, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_BAJO>& t) {
        t.name("O_TRAMPOLIN_BAJO").number(122).sprite("S_TRAMPOLIN_BAJO").depth(13);
    }
};

}  // namespace game
