// An inert marker, not drawn in play.
#pragma once

#include "core/game_object.h"

namespace game {

class O_VELOCIDAD : public GameObject<O_VELOCIDAD> {
public:
    static void describe(eng::TypeBuilder<O_VELOCIDAD>& t) {
        t.name("O_VELOCIDAD").sprite("S_DISPARADOR").visible(false).depth(30);
    }
};

}  // namespace game
