// The strong gravity pad: it acts on contact alone.
#pragma once

#include "level/O_ACT.h"

namespace game {

class O_TRAMPOLIN_GRAVEDAD_FUERTE : public GameObject<O_TRAMPOLIN_GRAVEDAD_FUERTE, O_ACT> {
public:
    static void describe(eng::TypeBuilder<O_TRAMPOLIN_GRAVEDAD_FUERTE>& t) {
        t.name("O_TRAMPOLIN_GRAVEDAD_FUERTE").number(125).sprite("S_TRAMPOLIN_GRAVEDAD_FUERTE").depth(13);
    }
};

}  // namespace game
