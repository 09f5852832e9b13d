// The practice music: takes the place of the level's track with the
// practice tune, looping. Its removal would finish the level, but nothing
// removes it.
#pragma once

#include "core/game_object.h"

namespace game {

class O_MUSICA_PRACTICA : public GameObject<O_MUSICA_PRACTICA> {
public:
    static void describe(eng::TypeBuilder<O_MUSICA_PRACTICA>& t) { t.name("O_MUSICA_PRACTICA").visible(false); }
    void onStep() override;
    void onDestroy() override;
};

}  // namespace game
