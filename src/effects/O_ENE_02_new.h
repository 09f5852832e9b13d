// A decoration that plays its picture at half a frame a step.
#pragma once

#include "core/game_object.h"

namespace game {

class O_ENE_02_new : public GameObject<O_ENE_02_new> {
public:
    static void describe(eng::TypeBuilder<O_ENE_02_new>& t) { t.name("O_ENE_02_new").sprite("S_ENE_02").depth(30); }
    void onCreate() override { animSpeed = 0.5; }
};

}  // namespace game
