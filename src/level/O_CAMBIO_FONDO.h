// The background trigger: an invisible strip that gives the animated
// background a new picture once, when the player crosses it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_CAMBIO_FONDO : public GameObject<O_CAMBIO_FONDO> {
public:
    static void describe(eng::TypeBuilder<O_CAMBIO_FONDO>& t) {
        t.name("O_CAMBIO_FONDO").number(443).sprite("S_BLOQUE_SOLIDO").visible(false);
    }
};

}  // namespace game
