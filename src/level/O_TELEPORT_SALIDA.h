// The teleport exit: the teleport column that reaches it re-makes the player
// 50 px to its left.
#pragma once

#include "core/game_object.h"

namespace game {

class O_TELEPORT_SALIDA : public GameObject<O_TELEPORT_SALIDA> {
public:
    static void describe(eng::TypeBuilder<O_TELEPORT_SALIDA>& t) {
        t.name("O_TELEPORT_SALIDA").number(86).sprite("S_TELEPORT_SALIDA").depth(12);
    }
};

}  // namespace game
