// The pad that turns the run left: it acts on contact alone.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_TRAMPOLIN_IZQUIERDA : public GameObject<O_TRAMPOLIN_IZQUIERDA, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_IZQUIERDA>& t) {
        t.name("O_TRAMPOLIN_IZQUIERDA").number(128).sprite("S_TRAMPOLIN_IZQUIERDA").depth(13);
    }
};

}  // namespace game
