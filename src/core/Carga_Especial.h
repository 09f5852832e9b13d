// The level cover: stays until the level's player has spawned.
#pragma once

#include "core/game_object.h"

namespace game {

class Carga_Especial : public GameObject<Carga_Especial> {
public:
    static void describe(eng::TypeBuilder<Carga_Especial>& b);
    void onStep() override;
};

}  // namespace game
