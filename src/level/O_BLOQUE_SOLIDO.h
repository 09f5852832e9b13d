// The solid block of floors, ceilings, walls and steps: the player lands on
// its top and dies against its side.
#pragma once

#include "core/game_object.h"

namespace game {

class O_BLOQUE_SOLIDO : public GameObject<O_BLOQUE_SOLIDO> {
public:
    static void describe(eng::TypeBuilder<O_BLOQUE_SOLIDO>& t) {
        t.name("O_BLOQUE_SOLIDO").number(445).sprite("S_BLOQUE_SOLIDO").solid(true).depth(10);
    }
    // Its frame is the face a level's builder chose by its solid neighbours
    // (see dressLevelRoom); it never cycles.
    void onCreate() override { animSpeed = 0; }
};

}  // namespace game
