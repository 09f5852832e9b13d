// A set's music object that the level rooms create; it has no behaviour.
#pragma once

#include "core/game_object.h"

namespace game {

class O_MUSICA_ZQ : public GameObject<O_MUSICA_ZQ> {
public:
    static void describe(eng::TypeBuilder<O_MUSICA_ZQ>& b) { b.name("O_MUSICA_ZQ").visible(false); }
};

}  // namespace game
