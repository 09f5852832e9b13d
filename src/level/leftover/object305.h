// A breaker: the spike or solid block it touches goes, and it goes with it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_PELIGRO_01;
class O_BLOQUE_SOLIDO;

class object305 : public GameObject<object305> {
public:
    static void describe(eng::TypeBuilder<object305>& t);
    void onSpike(O_PELIGRO_01& spike);
    void onBlock(O_BLOQUE_SOLIDO& block);

private:
    void breakWith(eng::Instance& piece);
};

}  // namespace game
