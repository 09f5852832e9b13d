// A set's music object that the level rooms create; it has no behaviour.
#pragma once

#include "core/game_object.h"

namespace game {

class O_MUSICA_NEMBRA : public GameObject<O_MUSICA_NEMBRA> {
public:
    static void describe(eng::TypeBuilder<O_MUSICA_NEMBRA>& b) { b.name("O_MUSICA_NEMBRA").visible(false); }
};

}  // namespace game
