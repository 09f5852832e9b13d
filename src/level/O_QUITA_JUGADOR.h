// The player remover: the player that touches it is gone, with no death and
// no finish; the level runs on empty until the pause menu leaves it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_QUITA_JUGADOR : public GameObject<O_QUITA_JUGADOR> {
public:
    static void describe(eng::TypeBuilder<O_QUITA_JUGADOR>& t) {
        t.name("O_QUITA_JUGADOR").number(100).sprite("S_QUITA_JUGADOR").depth(12);
    }
};

}  // namespace game
