// The vault's sign: only plays its animation, slowly.
#pragma once

#include "core/game_object.h"

namespace game {

class CODIGOS_SECRETOS : public GameObject<CODIGOS_SECRETOS> {
public:
    static void describe(eng::TypeBuilder<CODIGOS_SECRETOS>& b) {
        b.name("CODIGOS_SECRETOS").sprite("S_CODIGOS_SECRETOS");
    }
    void onCreate() override { animSpeed = 0.1; }
};

}  // namespace game
