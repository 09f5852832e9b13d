// The teleport entrance: the mode object that touches it is taken away and
// re-made beside the teleport exit.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TELEPORT_ENTRADA : public GameObject<O_TELEPORT_ENTRADA> {
public:
    static void describe(eng::TypeBuilder<O_TELEPORT_ENTRADA>& t) {
        t.name("O_TELEPORT_ENTRADA").number(85).sprite("S_TELEPORT_ENTRADA").depth(12);
    }
};

}  // namespace game
