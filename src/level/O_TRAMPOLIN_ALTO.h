// The high jump pad: it acts on contact alone.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_TRAMPOLIN_ALTO : public GameObject<O_TRAMPOLIN_ALTO, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_ALTO>& t) {
        t.name("O_TRAMPOLIN_ALTO").number(123).sprite("S_TRAMPOLIN_ALTO").depth(13);
    }
};

}  // namespace game
